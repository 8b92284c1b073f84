// What a step of a battle costs when nothing is drawn.

#include <benchmark/benchmark.h>

#include "support/test_battle.h"

namespace wobble {
namespace {

// The loops run exactly this many steps instead of a number that the library picks. A battle
// changes as it goes on, so each repetition has to time an equally long stretch from its start.
constexpr int kSteps = 30 * kStepsPerSecond;

void busyStep(benchmark::State& state) {
  TestBattle game({.field = busyField(), .level = 18});
  game.wait(5);
  size_t balls = 0;
  while (state.KeepRunning()) {
    game.step();
    balls += game.rules().all_BallArray.size();
  }
  // Iterations(kSteps) fixes the length of the loop, so this division gives the mean number of
  // balls per step.
  state.counters["balls"] = static_cast<double>(balls) / kSteps;
  if (!game.state().isRunning()) state.SkipWithError("the battle ended early");
}

// The player's barracks produce, and nobody sends.
void quietStep(benchmark::State& state, size_t jellies) {
  std::vector<Piece> field(jellies, {"j115", {300, 300}});
  // The enemy takes the place of the last piece: 11 jellies are ten barracks and one enemy. So
  // `jellies` must be at least 1.
  field.back() = kIdleEnemy;
  TestBattle game({.field = field});
  while (state.KeepRunning()) game.step();
}

BENCHMARK(busyStep)->Iterations(kSteps)->Repetitions(3)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(quietStep, 11, 11)->Iterations(kSteps)->Repetitions(3)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(quietStep, 110, 110)->Iterations(kSteps)->Repetitions(3)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace wobble
