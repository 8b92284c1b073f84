// Runs the benchmarks, and then sets each figure against the one that it is judged by.

#include <benchmark/benchmark.h>
#include <fmt/core.h>

#include <array>
#include <map>

namespace {

enum class Measure { Times, MebibytesAbove };

// Subject and yardstick are keys into the reporter's best figures: a benchmark's function name or
// a counter's name. A figure equal to the limit is still within it.
struct Comparison {
  const char* subject;
  const char* yardstick;
  double limit;
  Measure measure = Measure::Times;
};

// Where the work grows tenfold, as from 1,000 nodes to 10,000, a limit of 15 allows somewhat more
// than linear growth. A limit of 1.02 allows two per cent.
constexpr std::array kComparisons{
    Comparison{"firstPicture/game", "firstPicture/floor", 2},
    Comparison{"battleFrame", "floorFrame", 2},
    Comparison{"busyFrame", "floorFrame", 2},
    Comparison{"mapFrame", "floorFrame", 2},
    Comparison{"stepNodes/10000", "stepNodes/1000", 15},
    Comparison{"quietStep/110", "quietStep/11", 15},
    Comparison{"busyStep", "a 300th of its time", 1},
    Comparison{"tourMemory", "floorMemory", 200, Measure::MebibytesAbove},
    Comparison{"MiB after 200 battles", "MiB after 20 battles", 1.02},
    Comparison{"minimisedLoad", "1 % of a core", 1},
};

// Keeps the best figure of each benchmark, which is the one least disturbed by whatever else the computer did.
class ComparingReporter : public benchmark::ConsoleReporter {
 public:
  ComparingReporter() : ConsoleReporter(OO_None) {}

  void ReportRuns(const std::vector<Run>& runs) override {
    ConsoleReporter::ReportRuns(runs);
    for (const Run& run : runs) {
      // Repetitions also yield aggregates such as the mean and the deviation. These are skipped,
      // or a small deviation would pass for the best time.
      if (run.error_occurred || run.run_type != Run::RT_Iteration) continue;
      const bool isCost = run.run_name.time_type.starts_with("process_time");
      // Both times come in the benchmark's own unit, so a subject and its yardstick must be
      // registered with the same one.
      const double time = isCost ? run.GetAdjustedCPUTime() : run.GetAdjustedRealTime();
      // A counter called MiB takes the place of the time, which is how the two memory benchmarks
      // are compared by size.
      const double figure = run.counters.contains("MiB") ? run.counters.at("MiB").value : time;
      keepBest(run.run_name.function_name, figure);
      for (const auto& [name, counter] : run.counters) keepBest(name, counter.value);
    }
  }

  void Finalize() override {
    fmt::print("\n");
    for (const auto& [subject, yardstick, limit, measure] : kComparisons) {
      // A comparison is left out when either side has no figure, as when a filter on the command
      // line skipped its benchmark.
      if (!best_.contains(subject) || !best_.contains(yardstick)) continue;
      const bool isRatio = measure == Measure::Times;
      const double figure = isRatio ? best_[subject] / best_[yardstick] : best_[subject] - best_[yardstick];
      fmt::print("{:<21} {:7.3f} {:<9} {:<20} {} the limit of {}\n", subject, figure, isRatio ? "times" : "MiB above",
                 yardstick, figure <= limit ? "within" : "OVER", limit);
    }
  }

 private:
  void keepBest(const std::string& name, double figure) {
    // The first figure for a name is inserted; later ones find it there and can only lower it.
    double& best = best_.try_emplace(name, figure).first->second;
    best = std::min(best, figure);
  }

  // Fixed yardsticks, there before any benchmark runs. The first is 1,000,000 / 60 / 300, or about
  // 55.6 microseconds, and so fits only a subject timed in microseconds.
  std::map<std::string, double> best_{
      {"a 300th of its time", 1e6 / 60 / 300},  // A step's, in microseconds.
      {"1 % of a core", 10},                    // Milliseconds in a second.
  };
};

}  // namespace

// The verdicts are only printed: the exit code is 0 even when a figure is over its limit.
int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 2;
  ComparingReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  benchmark::Shutdown();
  return 0;
}
