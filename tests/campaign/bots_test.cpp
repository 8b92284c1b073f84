// What the campaign's figures rest on: bots that play fair, and a report that owns up to a miss.

#include <gmock/gmock.h>

#include "bots/match.h"
#include "bots/report.h"
#include "support/test_game.h"

namespace wobble::bots {
namespace {

// Notes the step of each touch that it is asked for, and taps the grass.
struct Tapper : Bot {
  explicit Tapper(TestGame& game) : Bot(0), game(game) {}

  std::optional<Touch> play(const BattleView& /*view*/, int /*beat*/) override {
    // A touch is returned at each call, so the gaps between the noted steps show how often a bot
    // is asked.
    steps.push_back(game.director().stepCount());
    return kTapOnGrass;
  }

  // Held by reference, so the game must outlive the bot.
  TestGame& game;
  std::vector<int64_t> steps;
};

TEST(Bots, GetTwoTouchesASecond) {
  TestGame game;
  game.enterLevel(3);
  Tapper tapper(game);
  playBattle(game, tapper);
  // Guards the loop below against passing on nothing: at least 11 touches give at least 10 gaps to
  // measure.
  ASSERT_GT(tapper.steps.size(), 10);
  for (size_t i = 1; i < tapper.steps.size(); ++i)
    ASSERT_EQ(tapper.steps[i] - tapper.steps[i - 1], engine::kStepsPerSecond / 2);
}

TEST(Bots, PlayTheSameGamesOnAnyNumberOfCores) {
  // The number of jobs is all that differs between two calls. Equal tables therefore mean that
  // results do not depend on how the games are shared out.
  const auto tablesWith = [](int jobs) {
    const Trials trials{.levels = {6, 20}, .startTimes = 3, .jobs = jobs, .resources = findResources()};
    return tablesOf(runTrials(trials, [](size_t, size_t) {}));
  };
  EXPECT_EQ(tablesWith(1), tablesWith(3));
}

// Twenty games, of which so many end like that and the rest are lost.
Tally tally(int wins, GameResult win = {.stars = 3, .isTaskDone = true, .clock = 100}) {
  Tally result{std::vector(wins, win)};
  // Fills up with default games, which count as lost, so tally(9) is 9 wins of 20, or 45%. The
  // number of wins must not exceed 20, since resize would cut off the rest.
  result.games.resize(20);
  return result;
}

TEST(Bots, ReportEachTargetThatIsMissedAndNoOther) {
  struct Case {
    // Null marks the row in which every target is met.
    std::vector<LevelResult> results;
    const char* missed;
  };
  // The first row sits on the limits: 50% wins on an ordinary level, 25% on a boss level, naive
  // bots at 80% and at 20%. The later rows step just past one limit each, such as 45%, or 301 s
  // where 300 s was fine. With a clock of 100, a passTime of 114 or 136 falls outside 115 to 135.
  // Levels 1 and 8 together win 31 of 40, or 77.5%, and levels 41 and 76 win 9 of 40, or 22.5%.
  for (const Case& c : std::vector<Case>{
           {{{.level = 8, .passTime = 6, .skilled = tally(10, {3, true, 5}), .naive = tally(16)},
             {.level = 43,
             .isBossLevel = true,
             .passTime = 375,
             .skilled = tally(5, {3, true, 300}),
             .naive = tally(4)}},
            nullptr},
           {{{.level = 20, .passTime = 125, .skilled = tally(9)}}, "wins 45%"},
           {{{.level = 30, .isBossLevel = true, .passTime = 125, .skilled = tally(4)}}, "wins 20%"},
           {{{.level = 20, .passTime = 125, .skilled = tally(20, {2, true, 100})}}, "three stars"},
           {{{.level = 20, .passTime = 125, .skilled = tally(20, {3, false, 100})}}, "task"},
           {{{.level = 20, .passTime = 55, .skilled = tally(20, {3, true, 44})}}, "takes 44 s"},
           {{{.level = 20, .passTime = 376, .skilled = tally(20, {3, true, 301})}}, "takes 301 s"},
           {{{.level = 20, .passTime = 114, .skilled = tally(20)}}, "passTime is 114 s, not 115 to 135"},
           {{{.level = 20, .passTime = 136, .skilled = tally(20)}}, "passTime is 136 s"},
           {{{.level = 1, .naive = tally(20)}, {.level = 8, .naive = tally(11)}}, "less than 80%"},
           {{{.level = 41, .naive = tally(9)}, {.level = 76, .naive = tally(0)}}, "more than 20%"},
           {{{.level = 19, .naive = tally(5)}, {.level = 20, .naive = tally(6)}}, "land before"},
       }) {
    if (c.missed == nullptr) {
      EXPECT_THAT(missedTargets(c.results), testing::IsEmpty());
    } else {
      // ElementsAre with a single matcher also fails when a second target is reported along with
      // the expected one.
      EXPECT_THAT(missedTargets(c.results), testing::ElementsAre(testing::HasSubstr(c.missed)));
    }
  }
}

}  // namespace
}  // namespace wobble::bots
