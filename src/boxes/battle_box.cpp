/*
 * Gives battle boxes their shared board and word buttons, the ways back to the map, and a matching
 * pair for pausing and resuming.
 */
#include "boxes/battle_box.h"

#include <utility>

namespace wobble {
namespace {

constexpr Vec2 kBoardsLowerEdge{0, -99};

}  // namespace

TaskPanel& BattleBox::addBoardWithTask() {
  addPicture(REPATHBJ + "VDP_bg.png", kBoardPlace);
  return content().add<TaskPanel>({.at = kBoardsLowerEdge, .depth = -1}, services_);
}

std::unique_ptr<MenuItem> BattleBox::wordButton(const std::string& face, const std::string& words,
                                                std::function<void()> action) const {
  return util::createButton(services_, REPATHAN + face, clicking(std::move(action)),
                            services_.translation.picture(REPATHAN + words));
}

void BattleBox::leaveBattle() {
  disableButtons();
  battle_.all_duration = 0;
  services_.scene.mapEntry(MapEntry::FromBattle);
}

// The flags are cleared before leaveBattle() asks for the change of scene.
void BattleBox::endBattle() {
  battle_.all_flag_pause = false;
  battle_.all_flag_Battling = false;
  leaveBattle();
}

void pauseBattle(Services& services, BattleState& battle) {
  battle.all_flag_pause = true;
  battle.all_pauseActionSet = services.director.runningScene().pauseAllRunningActions();
  // Comes before the click, which would otherwise be paused with the other effects.
  services.music.pauseAllEffects();
  services.music.soundButtons();
}

void resumeBattle(Services& services, BattleState& battle) {
  battle.all_flag_pause = false;
  // Takes the saved actions out of the battle, so a second resume has none left to start.
  Scene::resumeActions(std::exchange(battle.all_pauseActionSet, {}));
  services.music.resumeAllEffects();
}

}  // namespace wobble
