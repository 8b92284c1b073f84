#pragma once

#include "boxes/battle_box.h"

namespace wobble {

// Tells of a lost battle, and leads to the map or to another try.
class DefeateBox : public BattleBox {
 public:
  // Dims the battle layer, whose actions have been paused before, and drops the box in.
  static void open(Services& services, BattleState& battle, Node& battleLayer);
  static std::unique_ptr<Box> entry(Services& services, BattleState& battle);

  DefeateBox(Services& services, BattleState& battle);

 private:
  void toMap();
  void retry();
};

}  // namespace wobble
