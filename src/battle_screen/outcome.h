#pragma once

#include "battle_screen/census.h"

namespace wobble {

// Sees the win or the loss, lets the battle run on for a moment, and then ends it.
class Outcome {
 public:
  explicit Outcome(GameBattleScene& battle) : battle_(battle) {}

  // Once a frame.
  void checkBattleEnd(const FrameCensus& census);

 private:
  enum class Verdict { Open, WinSeen, LossSeen };

  void onVictory();
  void grantTaskReward();
  void onDefeat();
  void stopBattle();
  bool isTaskDone() const;

  GameBattleScene& battle_;
  Verdict verdict_ = Verdict::Open;
  int outcomeCountdown_ = 100;  // Frames. A verdict that turns round takes it over where it stands.
};

}  // namespace wobble
