#pragma once

#include <functional>
#include <string>

#include "bots/bot.h"
#include "playtest/headless_game.h"

namespace wobble::monkey {

// Plays through playtest's commands alone, so that whatever it does can be written down and done again.
class Hand {
 public:
  using Witness = std::function<void(const std::string& command)>;

  // The witness hears of each command before it is carried out.
  explicit Hand(
      HeadlessGame& game, Witness witness = [](const std::string&) {})
      : game_(game), witness_(std::move(witness)) {}

  HeadlessGame& game() const { return game_; }
  // Over all launches.
  int64_t steps() const { return stepsOfEarlierLaunches_ + game_.director().stepCount(); }

  // Throws when the answer is an error.
  void run(const std::string& command);
  // "down", "move", "up" or "tap".
  void touch(std::string_view verb, engine::Vec2 point);
  void tap(engine::Vec2 point) { touch("tap", point); }
  void drag(engine::Vec2 from, engine::Vec2 to, int steps);
  void wait(int steps);
  void restart(int secondsLater);
  // One beat of the running battle.
  void lendTo(bots::Bot& bot);

 private:
  HeadlessGame& game_;
  Witness witness_;
  int64_t stepsOfEarlierLaunches_ = 0;
};

}  // namespace wobble::monkey
