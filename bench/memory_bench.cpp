// Whether a long evening's play makes the game grow.

#include <benchmark/benchmark.h>
#include <fmt/core.h>
#include <malloc.h>
#include <unistd.h>

#include <algorithm>
#include <fstream>
#include <span>

#include "bots/naive_bot.h"
#include "finish.h"
#include "host/renderer.h"
#include "monkey/sensible_player.h"
#include "support/test_game.h"

namespace wobble {
namespace {

constexpr int kLevelStride = 23;  // Any twenty battles then visit every land, and 76 every level.
constexpr int kBeatsPerBattle = 40;

// What earlier benchmarks have freed is first handed back, or it would hide any growth.
double residentMebibytes() {
  malloc_trim(0);
  size_t allPages = 0, residentPages = 0;
  std::ifstream("/proc/self/statm") >> allPages >> residentPages;
  return static_cast<double>(residentPages * getpagesize()) / (1 << 20);
}

// In one launch, each battle is played for twenty seconds or to its end and left through its boxes. The real renderer
// draws a frame before every touch and every wait.
void memoryGrowth(benchmark::State& state) {
  PlayerRecord record{.Energy = 10'000, .current_level = levelsCount};
  record.levels.fill({.passStarNum = 1});
  TestGame game{{.record = record, .signedIn = true, .size = {568, 320}}};
  Window window(game.host().options.size, Window::Mode::Offscreen);
  Renderer renderer(window, game.host().pictures, game.host().typesetter);
  engine::DrawList list;
  monkey::Hand hand(game, [&](const std::string&) {
    game.main().draw(list);
    renderer.draw(list, game.director().visibleArea());
    finish(window.renderer());
  });
  std::vector<double> readings;
  while (state.KeepRunning()) {
    for (int battle = 1; battle <= 200; ++battle) {
      game.enterLevel(1 + battle * kLevelStride % levelsCount);
      bots::NaiveBot bot(battle);
      for (int beat = 0; beat < kBeatsPerBattle && game.main().battleState().isRunning(); ++beat) hand.lendTo(bot);
      monkey::returnToMap(hand);
      game.host().console = {};
      game.audio().started.clear();
      readings.push_back(residentMebibytes());
    }
  }
  // Pictures come and go in the renderer's cache, by a few per cent of the whole; hence the highest of ten readings.
  for (const int battles : {20, 200}) {
    state.counters[fmt::format("MiB after {} battles", battles)] =
        std::ranges::max(std::span(readings).subspan(battles - 10, 10));
  }
}

BENCHMARK(memoryGrowth)->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace
}  // namespace wobble
