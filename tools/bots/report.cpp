/*
 * Turns the results of the trials into a table and a list of missed targets. Both pool the games
 * of several levels into one result where a whole stretch is to be measured, so a level with more
 * games weighs more. The skilled bot is checked level by level, and its median win also bounds the
 * pass time; the naive bot is checked only over stretches of levels. A bot that played no games
 * leaves blank cells and misses no target.
 */
#include "bots/report.h"

#include <fmt/core.h>

#include <array>
#include <cmath>

namespace wobble::bots {
namespace {

// Both ends belong to the range.
struct Range {
  const char* name;
  int first, last;
};
constexpr Range kOpening{"1-8", 1, 8}, kSecondHalf{"41-76", 41, 76};
// Kept in the order of the levels, since checkNaive compares each land with the one before it.
constexpr std::array<Range, 4> kLands{{{"meadow", 1, 19}, {"shore", 20, 40}, {"forest", 41, 65}, {"snow", 66, 76}}};

constexpr int kFirstLongLevel = 20, kShortestMedian = 45, kLongestMedian = 300;
// The time star asks for about a quarter more than the skilled bot's median win.
constexpr double kLeastTimeStarMargin = 1.15, kMostTimeStarMargin = 1.35;

// Only the games of the pooled result are filled in; its level and pass time mean nothing.
LevelResult pool(const std::vector<LevelResult>& results, const Range& range) {
  LevelResult pooled;
  for (const LevelResult& result : results) {
    if (result.level < range.first || result.level > range.last) continue;
    for (const auto bot : {&LevelResult::skilled, &LevelResult::naive}) {
      std::vector<GameResult>& games = (pooled.*bot).games;
      games.insert(games.end(), (result.*bot).games.begin(), (result.*bot).games.end());
    }
  }
  return pooled;
}

std::string percent(double share) {
  return fmt::format("{:.0f}%", 100 * share);
}

std::string cellsOf(const Tally& tally) {
  constexpr auto kCells = " {:>7} | {:>6} | {:>5} | {:>7} | {:>4} |";
  const std::optional<int> median = tally.medianTime();
  // No median is taken to mean no win: the cell shows 0% if games were played and stays blank if
  // none were.
  if (!median) return fmt::format(kCells, tally.games.empty() ? "" : "0%", "", "", "", "");
  return fmt::format(kCells, percent(tally.winRate()), *median, fmt::format("{:.1f}", tally.meanStars()),
                     percent(tally.rate(tally.withStars(3))), percent(tally.rate(tally.tasksDone())));
}

std::string rowOf(const std::string& name, const std::string& passTime, const LevelResult& result) {
  return fmt::format("| {:>7} | {:>8} |{}{}\n", name, passTime, cellsOf(result.skilled), cellsOf(result.naive));
}

void checkSkilled(const LevelResult& result, std::vector<std::string>& missed) {
  const Tally& tally = result.skilled;
  const auto miss = [&](const std::string& what) {
    missed.push_back(fmt::format("level {}: the skilled bot {}", result.level, what));
  };
  const double wanted = result.isBossLevel ? 0.25 : 0.5;
  if (tally.winRate() < wanted) miss(fmt::format("wins {}, less than {}", percent(tally.winRate()), percent(wanted)));
  if (tally.withStars(3) == 0) miss("never earns three stars");
  if (tally.tasksDone() == 0) miss("never does the task");
  // Without a median the shortest allowed one stands in, so a bot that never wins is not also
  // reported for its time.
  const int median = tally.medianTime().value_or(kShortestMedian);
  if (result.level >= kFirstLongLevel && (median < kShortestMedian || median > kLongestMedian)) {
    miss(fmt::format("takes {} s, not {} to {}", median, kShortestMedian, kLongestMedian));
  }
  if (!tally.medianTime()) return;
  // A median of 90 s allows 103.5 to 121.5 s. The message rounds inwards, to 104 and 121, so the
  // bounds it names are themselves allowed.
  const double least = kLeastTimeStarMargin * median, most = kMostTimeStarMargin * median;
  if (result.passTime < least || result.passTime > most) {
    missed.push_back(fmt::format("level {}: passTime is {} s, not {:.0f} to {:.0f}", result.level, result.passTime,
                                 std::ceil(least), std::floor(most)));
  }
}

void checkNaive(const std::vector<LevelResult>& results, std::vector<std::string>& missed) {
  const auto rateOn = [&results](const Range& range) {
    const Tally tally = pool(results, range).naive;
    // No games gives no rate rather than 0, which would count as a missed target on the opening
    // levels.
    return tally.games.empty() ? std::nullopt : std::optional(tally.winRate());
  };
  const auto miss = [&](const Range& range, const std::string& why) {
    // The fallback of 0 is never shown, as each check below fails only when there is a rate.
    missed.push_back(fmt::format("{}: the naive bot wins {}, {}", range.name, percent(rateOn(range).value_or(0)), why));
  };
  if (rateOn(kOpening).value_or(1) < 0.8) miss(kOpening, "less than 80%");
  // An empty optional compares as less than any number, so a stretch without games passes.
  if (rateOn(kSecondHalf) > 0.2) miss(kSecondHalf, "more than 20%");
  for (size_t land = 1; land < kLands.size(); ++land) {
    // A land without games before it counts as 1, which no win rate can exceed.
    if (rateOn(kLands.at(land)) > rateOn(kLands.at(land - 1)).value_or(1))
      miss(kLands.at(land), "more than in the land before");
  }
}

}  // namespace

std::string tablesOf(const std::vector<LevelResult>& results) {
  std::string text =
      "|   level | passTime | skilled | median | stars | 3 stars | task |   naive | median | stars | 3 stars | task |\n"
      "|--------:|---------:|--------:|-------:|------:|--------:|-----:|--------:|-------:|------:|--------:|-----:|"
      "\n";
  for (const LevelResult& result : results) {
    const std::string name = (result.isBossLevel ? "boss " : "") + std::to_string(result.level);
    text += rowOf(name, std::to_string(result.passTime), result);
  }
  // These rows overlap: the opening lies within the first land, and the second half is the last
  // two lands together. Each covers just the levels that were played, and a range without games
  // gets no row.
  for (const Range& range : {kOpening, kLands[0], kLands[1], kLands[2], kLands[3], kSecondHalf}) {
    const LevelResult pooled = pool(results, range);
    if (!pooled.skilled.games.empty() || !pooled.naive.games.empty()) text += rowOf(range.name, "", pooled);
  }
  return text;
}

std::vector<std::string> missedTargets(const std::vector<LevelResult>& results) {
  std::vector<std::string> missed;
  for (const LevelResult& result : results) {
    // Skips levels that the skilled bot did not play, as when only the naive one was asked for.
    // checkNaive copes with missing games itself.
    if (!result.skilled.games.empty()) checkSkilled(result, missed);
  }
  checkNaive(results, missed);
  return missed;
}

}  // namespace wobble::bots
