// How the cost of a step grows with the number of nodes that act.

#include <benchmark/benchmark.h>

#include "support/stage.h"

namespace wobble {
namespace {

using namespace engine;

void stepNodes(benchmark::State& state, int nodes) {
  Stage stage;
  for (int i = 0; i < nodes; ++i) {
    const double seconds = 0.2 + i % 50 / 100.0;
    stage.scene().add<Node>({}).runAction(
        repeatForever(sequence(moveBy(seconds, {5, 5}), scaleTo(seconds, 1.1, ease::out))));
  }
  while (state.KeepRunning()) stage.step();
}

BENCHMARK_CAPTURE(stepNodes, 1000, 1'000)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(stepNodes, 10000, 10'000)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace wobble
