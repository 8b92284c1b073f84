// What shows from outside a running program: how soon its first picture comes, and how much memory it takes.

#include <benchmark/benchmark.h>
#include <fmt/core.h>

#include <thread>

#include "host/desktop_files.h"
#include "support/virtual_desktop.h"

namespace wobble {
namespace {

constexpr double kMebibyte = 1 << 20;

std::string floorProgram() {
  return fmt::format("{} '{}'", builtProgram("bare_sdl"), findResources().string());
}

void firstPicture(benchmark::State& state, const std::string& program) {
  VirtualDesktop desktop;
  const auto secondsToFirstPicture = [&] {
    desktop.start("true");
    eventually([&] { return desktop.isBlank(); });
    const auto start = std::chrono::steady_clock::now();
    desktop.start(program);
    if (!eventually([&] { return !desktop.isBlank(); })) state.SkipWithError("no picture came");
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  };
  secondsToFirstPicture();  // Fills the shader cache.
  while (state.KeepRunning()) state.SetIterationTime(secondsToFirstPicture());
}

void floorMemory(benchmark::State& state) {
  while (state.KeepRunning()) {
    const Process floor("env SDL_VIDEODRIVER=offscreen " + floorProgram());
    floor.awaitLine();
    state.counters["MiB"] = static_cast<double>(floor.peakBytes()) / kMebibyte;
  }
}

// Every screen and box, in all four lands. The tour's restarts leave the renderer's memory alone.
void tourMemory(benchmark::State& state) {
  while (state.KeepRunning()) {
    const Process game(builtProgram("tour") + " --stay");
    if (!eventually([&] { return game.output().ends_with("done\n"); })) {
      state.SkipWithError("the tour went wrong");
      break;
    }
    state.counters["MiB"] = static_cast<double>(game.peakBytes()) / kMebibyte;
  }
}

// The processor time that a minimised game takes in a second. It has a sound device, and the music was playing.
void minimisedLoad(benchmark::State& state) {
  constexpr std::chrono::seconds kSettling{3}, kWatched{10};
  VirtualDesktop desktop;
  const Process& game = desktop.launch("SDL_AUDIODRIVER=dummy " + builtProgram("wobblefront"));
  std::this_thread::sleep_for(kSettling);
  desktop.setMinimised(true);
  std::this_thread::sleep_for(kSettling);
  while (state.KeepRunning()) {
    const auto before = game.processorTime();
    std::this_thread::sleep_for(kWatched);
    state.SetIterationTime(std::chrono::duration<double>(game.processorTime() - before) / kWatched);
  }
}

BENCHMARK_CAPTURE(firstPicture, floor, floorProgram())->Iterations(5)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(firstPicture, game, builtProgram("wobblefront"))
    ->Iterations(5)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);
BENCHMARK(minimisedLoad)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(floorMemory)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(tourMemory)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace wobble
