#pragma once

#include "battle/battle_state.h"
#include "frame/services.h"

namespace wobble {

// The heartbeat of every timed rule, in every scene. Each ninth beat is a slow cycle, which the game calls a second.
class GlobalTick {
 public:
  static constexpr double kSeconds = 0.1;

  GlobalTick(Services& services, BattleState& state) : services_(services), state_(state) {}

  void globalUpdate();

 private:
  void slowCycle(GameBattleScene& battle);
  void paceOpponent(GameBattleScene& battle);
  void reloadAndCharge(GameBattleScene& battle);

  Services& services_;
  BattleState& state_;
  int tickCallCount_ = 1;
  int opponentCountdown_ = 1;  // Slow cycles until the opponent's turn; it runs on from battle to battle.
};

}  // namespace wobble
