/*
 * Ends a battle and books its result. checkBattleEnd takes the census of the frame, remembers a
 * win or a loss, and lets a countdown run before it hands over to onVictory or onDefeat. Both stop
 * the battle first and open their box last. Nothing resets the verdict or the countdown, so the
 * calls have to stop once the battle has ended.
 */
#include "battle_screen/outcome.h"

#include <algorithm>

#include "boxes/defeat_box.h"
#include "boxes/victory_box.h"

namespace wobble {

void Outcome::checkBattleEnd(const FrameCensus& census) {
  if (census.isWon()) {
    verdict_ = Verdict::WinSeen;
  } else if (census.isLost()) {
    verdict_ = Verdict::LossSeen;
  }
  if (verdict_ == Verdict::Open) return;
  // The count falls from 100 to -1, so the ending comes on the 102nd frame with a verdict.
  if (outcomeCountdown_ >= 0) {
    --outcomeCountdown_;
  } else if (verdict_ == Verdict::WinSeen) {
    onVictory();
  } else {
    onDefeat();
  }
}

void Outcome::stopBattle() {
  battle_.state.all_flag_Battling = false;
  battle_.state.all_pauseActionSet = battle_.pauseAllRunningActions();
}

void Outcome::onVictory() {
  Services& services = battle_.services;
  BattleState& state = battle_.state;
  PlayerRecord& record = services.infoSours;
  LevelProgress& progress = record.level(battle_.level());
  stopBattle();
  services.energy.addEnergyAfterVictory();
  state.all_starCount += state.all_duration <= services.playingLevel().passTime ? 2 : 1;
  progress.passStarNum = std::max(progress.passStarNum, state.all_starCount);
  if (!progress.isTaskFinish && isTaskDone()) grantTaskReward();
  // With current_level 5, a win on level 5 gives 6, while a replay of level 3 changes nothing.
  if (record.current_level <= battle_.level() && record.current_level < levelsCount) ++record.current_level;
  services.saveInfoSep();

  if (battle_.level() == levelsCount) {
    VictoryBox::openPassAll(services, state, battle_.layer());
  } else {
    VictoryBox::open(services, state, battle_.layer());
  }
}

void Outcome::grantTaskReward() {
  PlayerRecord& record = battle_.services.infoSours;
  record.level(battle_.level()).isTaskFinish = true;
  record.grant(battle_.services.playingLevel().reward);
}

void Outcome::onDefeat() {
  stopBattle();
  DefeateBox::open(battle_.services, battle_.state, battle_.layer());
}

bool Outcome::isTaskDone() const {
  const LevelRecord& level = battle_.services.playingLevel();
  // Still empty if nothing has settled the task: UseSkill then counts as failed, and the other
  // kinds as done.
  const std::optional<bool> failed = battle_.state.all_taskAlreadyFailed;
  if (level.task_type == TaskType::WinInTime) return battle_.state.all_duration <= level.para1;
  return !failed.value_or(level.task_type == TaskType::UseSkill);
}

}  // namespace wobble
