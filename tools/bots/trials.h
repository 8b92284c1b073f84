#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <vector>

namespace wobble::bots {

// How one game ended, as the saved record tells it.
struct GameResult {
  int stars = 0;  // None for a game that was not won.
  bool isTaskDone = false;
  int clock = 0;
};

// One bot's games on one level, or on several.
struct Tally {
  int wins() const;
  int withStars(int stars) const;
  int tasksDone() const;
  // The share of all its games that so many are.
  double rate(int count) const { return games.empty() ? 0 : count / static_cast<double>(games.size()); }
  double winRate() const { return rate(wins()); }
  // Of the wins.
  std::optional<int> medianTime() const;
  double meanStars() const;

  std::vector<GameResult> games;
};

// What both bots made of a level.
struct LevelResult {
  int level = 0;
  bool isBossLevel = false;
  int passTime = 0;
  Tally skilled, naive;
};

// Which games to play.
struct Trials {
  std::vector<int> levels;
  int startTimes = 20;
  int64_t firstStartTime = 1'718'452'800;
  bool withSkilled = true, withNaive = true;
  int jobs = 1;
  std::filesystem::path resources;
};

// Plays every game in a launch of its own, from a new player's record. The results do not depend on `jobs`.
std::vector<LevelResult> runTrials(const Trials& trials, const std::function<void(size_t done, size_t all)>& progress);

}  // namespace wobble::bots
