/*
 * Counts jellies and adds up both sides' power in one pass over the battle, then checks the counts
 * against the level's task.
 */
#include "battle_screen/census.h"

namespace wobble {
namespace {

// The limits are exclusive: with para1 at 5, the fifth blue jelly already breaks FewJellies.
bool breaksTask(const LevelRecord& level, const FrameCensus& census) {
  switch (level.task_type) {
    case TaskType::OnlyKind:
      return census.holdsGuardOrMagic;
    case TaskType::FewJellies:
      return census.blueCount >= level.para1;
    case TaskType::FewOfKind:
      return census.blueKindCount >= level.para2;
    case TaskType::FewEnemiesOfKind:
      return census.enemyKindCount >= level.para2;
    default:
      return false;
  }
}

}  // namespace

FrameCensus::FrameCensus(const GameBattleScene& battle) {
  // For FewJellies para1 is a number of jellies, not a kind. The kind counts then mean nothing,
  // but that task does not read them.
  const int taskKind = battle.services.playingLevel().para1;
  for (const Jelly* jelly : battle.all_JellyArray) {
    const int ofTaskKind = static_cast<int>(jelly->jellyType) == taskKind ? 1 : 0;
    if (jelly->isBlue()) {
      ++blueCount;
      blueKindCount += ofTaskKind;
      all_playerRemainPower += jelly->value;
      holdsGuardOrMagic |= !jelly->isProducer();
    } else if (jelly->isGrey()) {
      ++greyCount;
    } else if (!jelly->isDeath) {
      ++enemyCount;
      enemyKindCount += ofTaskKind;
      all_enemyRemainPower += jelly->value;
    }
  }
  // Force on its way still counts as power, and a ball that is not blue goes to the enemy.
  for (const JellyBall* ball : battle.all_BallArray) {
    (ball->color == Side::Blue ? all_playerRemainPower : all_enemyRemainPower) += ball->value;
  }
}

void watchTask(GameBattleScene& battle, const FrameCensus& census) {
  const LevelRecord& level = battle.services.playingLevel();
  // A failure is final, so the message is printed once even if the counts recover.
  if (battle.state.all_taskAlreadyFailed || !breaksTask(level, census)) return;
  battle.state.all_taskAlreadyFailed = true;
  battle.services.console.print("task " + digitsOf(level.task_type) + " .... failed");
}

}  // namespace wobble
