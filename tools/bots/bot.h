#pragma once

#include "bots/battle_view.h"

namespace wobble::bots {

// A bot is asked for one touch a beat.
constexpr double kBeatSeconds = 0.5;

// A tap, or a drag when it has an end.
struct Touch {
  Vec2 at;
  std::optional<Vec2> dragTo;
};

// A player of one battle. It follows the lessons' finger; what it does with a free hand is up to its kind.
class Bot {
 public:
  // The seed gives it a moment's hesitation at the start.
  explicit Bot(int64_t seed);
  virtual ~Bot() = default;

  std::optional<Touch> touch(const BattleView& view);

 protected:
  // Below every jelly's reach and between the buttons: a tap there lets go of the chosen jellies.
  static constexpr Touch kTapOnGrass{{568, 20}};

  virtual std::optional<Touch> play(const BattleView& view, int beat) = 0;

 private:
  int beat_;
};

}  // namespace wobble::bots
