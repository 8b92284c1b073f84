// What shows from outside a running program: how soon its first picture comes, and how much memory it takes.

#include <benchmark/benchmark.h>
#include <fmt/core.h>

#include <algorithm>
#include <fstream>
#include <thread>

#include "support/test_game.h"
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

// The start screen, the map from end to end, and a battle in each land. A restart leaves the renderer's memory alone.
std::string tour() {
  const std::string look = "shot /dev/null\n";
  std::string script = look + "wait 90\n" + look + "map\nwait 60\n" + look;
  for (int swipe = 0; swipe < 12; ++swipe) script += "down 900 560\nmove 200 560\nwait 20\nup 200 560\n" + look;
  for (const int level : {19, 40, 65, 76}) script += fmt::format("restart 86400\nlevel {}\nwait 300\n{}", level, look);
  return script;
}

void tourMemory(benchmark::State& state) {
  const TestHost player({.signedIn = true});
  const TemporaryFolder& folder = player.folder;
  const std::string script = tour();
  const auto lines = [](const std::string& text) { return std::ranges::count(text, '\n'); };
  // The long wait keeps the program there to be measured.
  std::ofstream(folder.path() / "tour") << script << "wait 4000000000\n";
  while (state.KeepRunning()) {
    const Process game(fmt::format("{0} --data-dir '{1}' --time {2} <'{1}/tour'", builtProgram("playtest"),
                                   folder.path().string(), kTestTime));
    eventually([&] { return lines(game.output()) == lines(script); });
    if (game.output().find("error") != std::string::npos) state.SkipWithError("the tour went wrong");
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
