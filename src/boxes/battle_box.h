#pragma once

#include "battle/battle_state.h"
#include "boxes/box.h"
#include "boxes/task_panel.h"

namespace wobble {

// A box over the battle layer, which may hold the battle still or lead out of it.
class BattleBox : public Box {
 protected:
  // Where things stand on the board of the pause and victory boxes.
  static constexpr Vec2 kBoardPlace{0, 76};
  static constexpr Vec2 kTitlePlace{0, 246};
  static constexpr Vec2 kClosePlace{322, 232};
  static constexpr double kPanelButtonX = 160;

  BattleBox(Services& services, BattleState& battle) : Box(services), battle_(battle) {}

  // Adds that board, and the task panel under it.
  TaskPanel& addBoardWithTask();
  // A pill with a picture of words on it, in the player's language.
  std::unique_ptr<MenuItem> wordButton(const std::string& face, const std::string& words,
                                       std::function<void()> action) const;

  // Back to the map. No button of the box acts after this one.
  void leaveBattle();
  // The same, for a way out that also marks the battle as over.
  void endBattle();

  BattleState& battle_;
};

// Stops the battle's rules, animations and sounds, and lets them go on from where they stood.
void pauseBattle(Services& services, BattleState& battle);
void resumeBattle(Services& services, BattleState& battle);

}  // namespace wobble
