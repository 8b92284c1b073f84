#pragma once

#include "battle/tags.h"
#include "battle_screen/game_battle_layer.h"
#include "support/test_game.h"

namespace wobble {

// A player in a level's battle who knows nothing of its lesson but what the screen shows.
class Pupil : public TestGame {
 public:
  explicit Pupil(int level, TestSetup setup = {}) : TestGame((setup.signedIn = true, setup)) {
    enterLevel(level);
    step();
  }

  GameBattleLayer& layer() { return dynamic_cast<GameBattleLayer&>(battle()->layer()); }
  int lessonStep() { return layer().step(); }
  bool isBattleOn() { return main().battleState().all_flag_Battling; }
  Jelly& jelly(int index) { return battle()->jelly(index); }
  Vec2 onScreen(Vec2 point) { return layer().toScreen().apply(point); }
  Vec2 placeOf(int index) { return onScreen(jelly(index).place); }
  void tapJelly(int index) { tap(placeOf(index)); }
  bool isChosen(int index) { return layer().screen().isChosen(jelly(index)); }
  bool hasSent() {
    return std::ranges::any_of(battle()->all_BallArray,
                               [](const JellyBall* ball) { return ball->color == Side::Blue; });
  }

  std::optional<Vec2> finger() {
    const Node* finger = layer().childByTag(tag::kGuideFinger);
    return finger != nullptr && finger->isVisible() ? std::optional(onScreen(finger->position())) : std::nullopt;
  }

  // Taps where the finger points, or anywhere when there is none, until the step has come. False if it never does.
  bool followTo(
      int wantedStep, const std::function<void()>& beforeEachTap = [] {}) {
    constexpr int kMostTaps = 60;
    constexpr double kReadingSeconds = 1.3;
    for (int taps = 0; taps < kMostTaps; ++taps) {
      if (lessonStep() >= wantedStep) return true;
      wait(kReadingSeconds);
      if (lessonStep() >= wantedStep || !isBattleOn()) break;
      beforeEachTap();
      tap(finger().value_or(onScreen({568, 20})));
    }
    return lessonStep() >= wantedStep;
  }
};

}  // namespace wobble
