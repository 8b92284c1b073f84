#pragma once

#include "battle/battle_state.h"
#include "boxes/box.h"

namespace wobble {

// Shows the battlefield, the best stars and the task of `all_playingLevel`, and is the only way into its battle.
// It belongs on the world map's layer. Building it loads the layout that the battle is then set up from.
class PreviewBattleBox : public Box {
 public:
  static std::unique_ptr<Box> entry(Services& services, BattleState& battle) {
    return std::make_unique<PreviewBattleBox>(services, battle);
  }

  PreviewBattleBox(Services& services, BattleState& battle);

 private:
  void addHeader();
  void addStars();
  void addThumbnail(const LevelLayout& layout);
  void addTaskPanel();

  void start();
  void flyEnergyToButton();
  void enterBattle();
  void close();

  const int level_;
  bool isPlayable_ = false;
  Handle<MenuItem> startButton_;
};

}  // namespace wobble
