#pragma once

#include "boxes/audio_switch.h"
#include "boxes/battle_box.h"

namespace wobble {

// Holds the battle still, and shows how it stands against the level's three stars and its task.
class PauseBox : public BattleBox {
 public:
  // All that the pause button does: unless it is paused already, the battle stops and the box drops in.
  static void open(Services& services, BattleState& battle, Node& battleLayer);
  static std::unique_ptr<Box> entry(Services& services, BattleState& battle);

  PauseBox(Services& services, BattleState& battle);

 private:
  void addGoals();
  void addSwitch(Channel channel, const std::string& icon, double y);
  void resumeCallback();
  void mainCallback();
  void restartCallback();
  void confirm(std::unique_ptr<Box> confirmation, const Node& button);

  MenuItem* mainButton_;
  MenuItem* replayButton_;
};

}  // namespace wobble
