/*
 * Counts its calls and runs the timed rules at two rates. Each call reloads the shooters and
 * advances the charges; each ninth first steps energy, production, eyes, props and the opponent.
 * Energy moves on even without a battle, while the rest needs one that is running and not paused.
 */
#include "battle/global_tick.h"

#include "battle/game_battle_scene.h"
#include "battle/opponent.h"

namespace wobble {
namespace {

constexpr int kCallsPerSlowCycle = 9;

// How many slow cycles the opponent sits out between its turns.
int opponentRest(int level) {
  if (level < 15) return 4;
  return level < 25 ? 3 : 1;
}

void keepChargeSound(Music& music, bool anyCharging) {
  // One sound serves all the charging jellies. The stored id keeps it from starting again on each
  // call and is needed to stop it when none is left.
  if (anyCharging && !music.readyEfID) {
    music.readyEfID = music.soundReady();
  } else if (!anyCharging && music.readyEfID) {
    music.soundStop(*music.readyEfID);
    music.readyEfID.reset();
  }
}

}  // namespace

void GlobalTick::globalUpdate() {
  // The count starts at 1: eight calls raise it to 9, and the ninth makes it 10, which starts a
  // slow cycle and sets it back to 1.
  const bool isSlowCycle = ++tickCallCount_ > kCallsPerSlowCycle;
  if (isSlowCycle) {
    tickCallCount_ = 1;
    services_.energy.step();
  }
  if (!state_.isRunning() || !state_.battle) return;
  if (isSlowCycle) slowCycle(*state_.battle);
  reloadAndCharge(*state_.battle);
}

void GlobalTick::slowCycle(GameBattleScene& battle) {
  ++state_.all_duration;
  for (Jelly* jelly : battle.all_JellyArray) {
    // This stands before the grey check so that sleeping and frozen jellies are included.
    battle.checkPropDrop(*jelly);
    if (jelly->isGrey()) continue;
    battle.updateJellyPower1s(*jelly);
    if (!jelly->isBoss()) jelly->eyes()->idle(services_.random);
  }
  paceOpponent(battle);
  battle.prop.countDown();
}

void GlobalTick::paceOpponent(GameBattleScene& battle) {
  if (battle.level() == 1 || battle.level() == 9) return;  // Two lessons in which the enemy keeps still.
  if (opponentCountdown_ >= 1) {
    --opponentCountdown_;
    return;
  }
  // A rest of 4 lets four slow cycles pass, so the turn comes on each fifth; a rest of 1 makes it
  // each second.
  opponentCountdown_ = opponentRest(battle.level());
  opponentTurn(battle);
}

void GlobalTick::reloadAndCharge(GameBattleScene& battle) {
  for (const int index : battle.guardJellyIndexs) {
    if (Jelly& shooter = battle.jelly(index); !shooter.isDeath) ++shooter.intervalTime;
  }
  bool anyCharging = false;
  for (Jelly* jelly : battle.all_JellyArray) {
    if (!jelly->charge.isCharging()) continue;
    anyCharging = true;
    jelly->charge.countDown();
  }
  keepChargeSound(services_.music, anyCharging);
}

}  // namespace wobble
