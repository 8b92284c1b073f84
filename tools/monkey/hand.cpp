/*
 * Turns gestures into playtest commands, and lends the hand to a bot for one beat at a time. Every
 * gesture goes through run, which tells the witness and then has the game obey.
 */
#include "monkey/hand.h"

#include <fmt/core.h>

#include "playtest/commands.h"

namespace wobble::monkey {

void Hand::run(const std::string& command) {
  witness_(command);
  // Any answer but an empty object counts as an error.
  if (const std::string answer = runCommand(game_, command); answer != "{}") throw std::runtime_error(answer);
}

void Hand::touch(std::string_view verb, Vec2 point) {
  run(fmt::format("{} {:.0f} {:.0f}", verb, point.x, point.y));
}

void Hand::drag(Vec2 from, Vec2 to, int steps) {
  touch("down", from);
  touch("move", (from + to) * 0.5);
  // An odd count loses nothing: 5 steps are split into 2 and 3.
  wait(steps / 2);
  touch("move", to);
  wait(steps - steps / 2);
  touch("up", to);
}

void Hand::wait(int steps) {
  if (steps > 0) run(fmt::format("wait {}", steps));
}

void Hand::restart(int secondsLater) {
  // Must be read before the restart, while the steps of the present launch can still be counted.
  stepsOfEarlierLaunches_ = steps();
  run(fmt::format("restart {}", secondsLater));
}

void Hand::lendTo(bots::Bot& bot) {
  constexpr int kStepsOfADrag = 8;
  // The bot's touches are in the battle layer's coordinates, the commands in the screen's. A
  // battle must be on.
  const engine::Transform toScreen = game_.battle()->layer().toScreen();
  const std::optional<bots::Touch> wish = bot.touch(bots::lookAt(*game_.battle()));
  // Fixed before the gesture, whose steps then come off the wait: a drag uses up 8 of them.
  const int64_t nextBeat = steps() + std::lround(bots::kBeatSeconds * engine::kStepsPerSecond);
  if (wish && wish->dragTo) drag(toScreen.apply(wish->at), toScreen.apply(*wish->dragTo), kStepsOfADrag);
  if (wish && !wish->dragTo) tap(toScreen.apply(wish->at));
  wait(static_cast<int>(nextBeat - steps()));
}

}  // namespace wobble::monkey
