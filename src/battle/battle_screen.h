#pragma once

#include "frame/goods.h"

namespace wobble {

// What the rules need of the screen that shows them.
class BattleScreen {
 public:
  virtual ~BattleScreen() = default;

  // Each casts the caster's ready skill at once.
  virtual void useFreeze(int casterIndex, int targetIndex) = 0;
  virtual void useInfect(int casterIndex, int targetIndex) = 0;
  virtual void useControl(int casterIndex, int targetIndex) = 0;
  // Offers more of a prop that has run out.
  virtual void openPropBox(PropKind prop) = 0;
};

}  // namespace wobble
