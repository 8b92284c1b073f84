#pragma once

#include "boxes/battle_box.h"

namespace wobble {

// Shows what a won battle earned, and leads to the map, to the same level again or on to the next.
class VictoryBox : public BattleBox {
 public:
  // Both dim the battle layer, whose actions have been paused before. The box drops in from above;
  // the screen that follows the last level rises from below.
  static void open(Services& services, BattleState& battle, Node& battleLayer);
  static void openPassAll(Services& services, BattleState& battle, Node& battleLayer);
  static std::unique_ptr<Box> entry(Services& services, BattleState& battle);
  static std::unique_ptr<Box> entryPassAll(Services& services, BattleState& battle);

  VictoryBox(Services& services, BattleState& battle);

 private:
  void addRays();
  void addRefund();
  void addStars();
  void addFigures();
  void close();
  void replay();
  void nextLevel();
};

}  // namespace wobble
