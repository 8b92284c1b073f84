/*
 * Plays batches of whole games with the bots and gathers how each one ended. runTrials lays out an
 * empty slot for every result, lists the games with pointers to their slots, and lets one thread
 * for each Table take games off the list until none is left. The methods of Tally then sum up the
 * slots.
 */
#include "bots/trials.h"

#include <fmt/core.h>

#include <algorithm>
#include <atomic>
#include <deque>
#include <future>
#include <mutex>

#include "bots/match.h"
#include "bots/naive_bot.h"
#include "bots/skilled_bot.h"
#include "playtest/temporary_folder.h"

namespace wobble::bots {
namespace {

// The step is odd and so flips the parity of the seed, which makes a SkilledBot mind the task in
// every other game.
constexpr int64_t kBetweenStartTimes = 1001;  // Seconds.

struct Game {
  int level;
  bool isSkilled;
  int64_t startTime;
  GameResult* result;
};

// One thread's host, wiped between games.
class Table {
 public:
  explicit Table(const std::filesystem::path& resources) : host_({.dataFolder = folder_.path()}, resources, 0) {}

  const engine::Files& files() const { return host_.files; }

  GameResult play(const Game& game) try {
    // Without the saved record the launch starts as a new player's. It is no error if the file is
    // not there.
    std::filesystem::remove(folder_.path() / "info.txt");
    host_.clock = SteppedClock(game.startTime);
    host_.console = {};
    host_.audio = {};
    HeadlessGame launch(host_);
    launch.enterLevel(game.level);
    SkilledBot skilled(game.startTime);
    NaiveBot naive(game.startTime);
    playBattle(launch, game.isSkilled ? static_cast<Bot&>(skilled) : naive);
    const LevelProgress& progress = launch.services().infoSours.level(game.level);
    return {progress.passStarNum, progress.isTaskFinish, launch.main().battleState().all_duration};
  } catch (const std::exception& error) {
    throw std::runtime_error(fmt::format("level {}: {}", game.level, error.what()));
  }

 private:
  // Must stay above host_, which is built from its path and is destroyed before it.
  TemporaryFolder folder_;
  HeadlessHost host_;
};

std::vector<LevelResult> emptyResults(const Trials& trials, const engine::Files& files) {
  LevelCatalogue catalogue;
  catalogue.initLevelData(files);
  std::vector<LevelResult> results;
  for (const int level : trials.levels) {
    if (!readLevelLayout(files, level).isPlayable())
      throw std::runtime_error(fmt::format("level {} has no playable layout", level));
    const LevelRecord& record = catalogue.all_levelMapData(level);
    LevelResult& result = results.emplace_back(LevelResult{level, record.isBossLevel, record.passTime});
    // The slots get their final size here: gamesFor points into them, and growing a vector later
    // would leave those pointers dangling. A bot that sits out gets none.
    result.skilled.games.resize(trials.withSkilled ? trials.startTimes : 0);
    result.naive.games.resize(trials.withNaive ? trials.startTimes : 0);
  }
  return results;
}

std::vector<Game> gamesFor(std::vector<LevelResult>& results, int64_t firstStartTime) {
  std::vector<Game> games;
  for (LevelResult& level : results) {
    for (Tally* tally : {&level.skilled, &level.naive}) {
      // Starts over for each bot, so that both play a level at the same start times.
      int64_t startTime = firstStartTime;
      for (GameResult& result : tally->games) {
        games.push_back({level.level, tally == &level.skilled, startTime, &result});
        startTime += kBetweenStartTimes;
      }
    }
  }
  return games;
}

}  // namespace

int Tally::wins() const {
  return static_cast<int>(games.size()) - withStars(0);
}

int Tally::withStars(int stars) const {
  return static_cast<int>(std::ranges::count(games, stars, &GameResult::stars));
}

int Tally::tasksDone() const {
  return static_cast<int>(std::ranges::count(games, true, &GameResult::isTaskDone));
}

std::optional<int> Tally::medianTime() const {
  std::vector<int> times;
  for (const GameResult& game : games) {
    if (game.stars > 0) times.push_back(game.clock);
  }
  if (times.empty()) return std::nullopt;
  std::ranges::sort(times);
  // The mean of the two middle times, rounded down: 40, 50, 61 and 70 give 55. With an odd number
  // of wins both are the same element.
  return (times[(times.size() - 1) / 2] + times[times.size() / 2]) / 2;
}

double Tally::meanStars() const {
  // Without a win the sum is 0, and dividing by 1 keeps it so.
  return (withStars(1) + 2.0 * withStars(2) + 3.0 * withStars(3)) / std::max(1, wins());
}

std::vector<LevelResult> runTrials(const Trials& trials, const std::function<void(size_t, size_t)>& progress) {
  // A deque leaves the tables where they are as it grows. At least one job is needed, as the first
  // table also lends its files.
  std::deque<Table> tables;  // Made here, because the font library may only be started from one thread.
  for (int job = 0; job < trials.jobs; ++job) tables.emplace_back(trials.resources);
  std::vector<LevelResult> results = emptyResults(trials, tables.front().files());
  const std::vector<Game> games = gamesFor(results, trials.firstStartTime);

  std::atomic<size_t> next = 0;
  std::mutex reporting;
  size_t done = 0;
  const auto work = [&](Table& table) {
    // next++ hands each index to one worker, so the result slots need no lock. The lock guards
    // done and keeps calls of progress, which come from the workers' threads, from overlapping.
    for (size_t index = next++; index < games.size(); index = next++) {
      *games[index].result = table.play(games[index]);
      const std::scoped_lock lock(reporting);
      progress(++done, games.size());
    }
  };
  std::vector<std::future<void>> workers;
  workers.reserve(tables.size());
  for (Table& table : tables) workers.push_back(std::async(std::launch::async, work, std::ref(table)));
  // get waits for a worker and passes on its exception. The futures left over then wait in their
  // destructors, so the other workers finish the list before the tables and slots they use are
  // gone.
  for (std::future<void>& worker : workers) worker.get();
  return results;
}

}  // namespace wobble::bots
