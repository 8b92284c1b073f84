// Lets the two bots play levels over many start times, and reports how they fared.

#include <fmt/core.h>
#include <unistd.h>

#include <CLI/CLI.hpp>
#include <fstream>
#include <set>
#include <sstream>
#include <thread>

#include "bots/report.h"
#include "frame/player_record.h"
#include "host/desktop_files.h"

namespace wobble::bots {
namespace {

// Accepts "7" or "20-40" and returns the levels in ascending order, with overlaps merged by the
// set.
std::vector<int> levelsIn(const std::vector<std::string>& ranges) {
  std::set<int> levels;
  for (const std::string& range : ranges) {
    std::istringstream stream(range);
    int first = 0, last = 0;
    stream >> first;
    // A lone number uses up the stream, so the range ends where it began. For "20-40" the stream
    // still holds "-40".
    if (stream.eof()) last = first;
    if (stream.get() == '-') stream >> last;
    // Text left over, as in "7x", keeps the stream short of its end. An unfinished "5-" leaves
    // last at 0, below first, and is refused too.
    if (!stream.eof() || first < 1 || last < first || last > levelsCount)
      throw std::invalid_argument("there is no level " + range);
    for (int level = first; level <= last; ++level) levels.insert(level);
  }
  return {levels.begin(), levels.end()};
}

// One line that counts up on a terminal, and a line for each tenth in a log.
void showProgress(size_t done, size_t all) {
  if (isatty(STDERR_FILENO) != 0) {
    fmt::print(stderr, "\r{} of {} games{}", done, all, done == all ? "\n" : "");
  } else if (10 * done / all != 10 * (done - 1) / all) {
    // For 200 games this prints at 20, 40 and so on: at 20 the tenths step from 0 to 1. The count
    // must start at 1, since done - 1 is unsigned.
    fmt::print(stderr, "{} of {} games\n", done, all);
  }
}

void save(const std::string& path, const std::string& content) {
  // The flush makes a failed write show in the stream's state before it is tested; a file that did
  // not open fails the same test.
  if (!(std::ofstream(path) << content << std::flush)) throw std::runtime_error("cannot write " + path);
}

int run(int argc, char** argv) {
  // The values set here are the defaults, because the options write straight into these variables.
  // The core count may be reported as 0, hence the minimum of one job.
  Trials trials{.jobs = static_cast<int>(std::max(1U, std::thread::hardware_concurrency())),
                .resources = findResources()};
  std::vector<std::string> ranges{fmt::format("1-{}", levelsCount)};
  std::string only;
  std::string plot;
  CLI::App command("Lets the skilled and the naive bot play Wobblefront; see docs/bots.md.", "bots");
  command.add_option("levels", ranges, "Levels and ranges, such as 7 20-40; all of them if none is named");
  command.add_option("-n,--games", trials.startTimes, "Start times for each level and bot")
      ->check(CLI::Range(1, 10000));
  command.add_option("-j,--jobs", trials.jobs, "Games at once; one for each core")->check(CLI::Range(1, 256));
  command.add_option("--only", only, "Just one of the bots")->check(CLI::IsMember({"skilled", "naive"}));
  command.add_option("--time", trials.firstStartTime, "The first start time, in seconds since the epoch")
      ->check(CLI::Range(int64_t{0}, int64_t{1'000'000'000'000}));
  command.add_option("--resources", trials.resources, "The folder that holds res/ and leveldata/")
      ->check(CLI::ExistingDirectory);
  command.add_option("--plot", plot, "Writes the difficulty curve to this SVG file");
  // On a bad option or a call for help this macro returns from run with the library's own exit
  // code, so no game is played.
  CLI11_PARSE(command, argc, argv);
  trials.levels = levelsIn(ranges);
  // Without --only the name is empty, which differs from both, so both bots play.
  trials.withSkilled = only != "naive";
  trials.withNaive = only != "skilled";

  const std::vector<LevelResult> results = runTrials(trials, showProgress);
  const std::vector<std::string> missed = missedTargets(results);
  fmt::print("{}\n{}\n", tablesOf(results), missed.empty() ? "Every target is met." : "Targets missed:");
  for (const std::string& target : missed) fmt::print("- {}\n", target);
  // The tables are printed first, so they are still shown if the plot cannot be written.
  if (!plot.empty()) save(plot, plotOf(results));
  return missed.empty() ? 0 : 1;
}

}  // namespace
}  // namespace wobble::bots

// Exit code 2 marks an exception, apart from 1 for missed targets.
int main(int argc, char** argv) try { return wobble::bots::run(argc, argv); } catch (const std::exception& error) {
  fmt::print(stderr, "bots: {}\n", error.what());
  return 2;
}
