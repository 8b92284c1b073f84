// What one frame costs, from the step to the last pixel: the processor time of all threads, the rasteriser's among
// them. On a busy computer the time on the clock mostly tells how long those threads waited for a core.

#include <benchmark/benchmark.h>

#include "finish.h"
#include "floor.h"
#include "host/renderer.h"
#include "support/test_battle.h"

namespace wobble {
namespace {

constexpr int kWidth = 1136, kHeight = 640;
constexpr int kFrames = 240;
constexpr double kDragPerFrame = 31;  // So many frames then cross the whole map.

void floorFrame(benchmark::State& state) {
  SDL_SetHint(SDL_HINT_VIDEODRIVER, "offscreen");
  const Floor floor(findResources(), kWidth, kHeight);
  if (!floor.isReady()) state.SkipWithError(SDL_GetError());
  const auto frame = [&] {
    floor.draw();
    finish(floor.renderer());
  };
  frame();
  while (state.KeepRunning()) frame();
}

// The first frames, which load the textures, are not timed.
void measureFrames(
    benchmark::State& state, TestGame& game, int firstFrames = 1, const std::function<void()>& play = [] {}) {
  Window window({kWidth, kHeight}, Window::Mode::Offscreen);
  Renderer renderer(window, game.host().pictures, game.host().typesetter);
  engine::DrawList list;
  const auto frame = [&] {
    play();
    game.step();
    game.main().draw(list);
    renderer.draw(list, game.director().visibleArea());
    finish(window.renderer());
  };
  for (int i = 0; i < firstFrames; ++i) frame();
  while (state.KeepRunning()) frame();
  state.counters["drawn"] = static_cast<double>(list.size());
}

// A finger drags the map, with every star won, from its last level to its first and then, timed, back again.
void mapFrame(benchmark::State& state) {
  PlayerRecord record{.current_level = levelsCount};
  record.levels.fill({.passStarNum = kMaxStars});
  TestGame game{{.record = record, .signedIn = true}};
  game.openMap();
  game.wait(1);
  engine::Vec2 finger{kWidth / 2.0, 20};
  game.pointer().down(finger);
  measureFrames(state, game, kFrames, [&, frame = 0]() mutable {
    finger.x += frame++ < kFrames ? kDragPerFrame : -kDragPerFrame;
    game.pointer().move(finger);
  });
}

int busiestLevel(const engine::Files& files) {
  std::pair<size_t, int> most;
  for (int level = 1; level <= levelsCount; ++level)
    most = std::max(most, {readLevelLayout(files, level).entries.size(), level});
  return most.second;
}

void battleFrame(benchmark::State& state) {
  TestGame game{{.record = {.Energy = 100}}};
  game.enterLevel(busiestLevel(game.host().files));
  game.wait(10);
  measureFrames(state, game);
}

void busyFrame(benchmark::State& state) {
  TestBattle game({.field = busyField(), .level = 18});
  game.wait(10);
  measureFrames(state, game);
}

BENCHMARK(floorFrame)->Iterations(kFrames)->Repetitions(3)->MeasureProcessCPUTime()->Unit(benchmark::kMillisecond);
BENCHMARK(mapFrame)->Iterations(kFrames)->Repetitions(3)->MeasureProcessCPUTime()->Unit(benchmark::kMillisecond);
BENCHMARK(busyFrame)->Iterations(kFrames)->Repetitions(3)->MeasureProcessCPUTime()->Unit(benchmark::kMillisecond);
BENCHMARK(battleFrame)->Iterations(kFrames)->Repetitions(3)->MeasureProcessCPUTime()->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace wobble
