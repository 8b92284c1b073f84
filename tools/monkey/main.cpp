// Tries to break the game. Each round has a process of its own, so that a crash, a leak or a hang is reported too.

#include <fmt/core.h>
#include <sys/wait.h>
#include <unistd.h>

#include <CLI/CLI.hpp>
#include <fstream>
#include <iostream>
#include <map>

#include "monkey/round.h"
#include "playtest/temporary_folder.h"

namespace wobble::monkey {
namespace {

namespace fs = std::filesystem;

// The alarm is set within the child, so a round that goes on longer than this is ended by a
// signal, and the parent's wait returns.
constexpr unsigned kSecondsOfAHang = 600;

// The two streams belong to the try block and are closed before the handler runs, so the parent
// finds both files whole after a fault as well.
int playAndReport(int64_t seed, const fs::path& folder) try {
  std::ofstream script(folder / "script"), diary(folder / "diary");
  playRound(seed, folder / "data", script, diary);
  return EXIT_SUCCESS;
} catch (const std::exception& fault) {
  fmt::print(stderr, "monkey: {}\n", fault.what());
  return EXIT_FAILURE;
}

bool survivesRound(int64_t seed, const fs::path& folder) {
  const pid_t round = fork();
  if (round == 0) {
    alarm(kSecondsOfAHang);
    // Leaves through `std::exit` and not by returning, or the child would carry on with the
    // parent's loop. Exit handlers still run, a leak checker's among them.
    std::exit(playAndReport(seed, folder));
  }
  int status = 0;
  if (round < 0 || waitpid(round, &status, 0) < 0) throw std::runtime_error("cannot start a process");
  if (WIFSIGNALED(status)) fmt::print(stderr, "monkey: {}\n", strsignal(WTERMSIG(status)));
  return status == 0;
}

int run(int argc, char** argv) {
  int64_t steps = 2'000'000;
  int64_t firstSeed = 1;
  CLI::App command("Tries to break Wobblefront with random input; see docs/playtest.md.", "monkey");
  command.add_option("--steps", steps, "How long to go on, at least")
      ->capture_default_str()
      ->check(CLI::PositiveNumber);
  command.add_option("--seed", firstSeed, "The first round's; each further round takes the next")
      ->capture_default_str();
  CLI11_PARSE(command, argc, argv);

  std::map<std::string, int> visits;
  // Rounds are whole, so the total is rounded up: 30,000 steps take two rounds of 25,000, and the
  // default takes 80.
  for (int64_t seed = firstSeed; (seed - firstSeed) * kStepsPerRound < steps; ++seed) {
    const TemporaryFolder folder;
    if (!survivesRound(seed, folder.path())) {
      fmt::print(stderr, "monkey: the round with --seed {} failed; the shell script that follows repeats it\n", seed);
      std::cout << std::ifstream(folder.path() / "script").rdbuf() << kEndOfScript;
      return EXIT_FAILURE;
    }
    std::ifstream diary(folder.path() / "diary");
    // A line stands for one arrival at a screen or box, so these are counts of visits and not of
    // steps.
    for (std::string place; std::getline(diary, place);) ++visits[place];
  }
  fmt::print("Nothing broke in {} steps. The monkey came to:\n", steps);
  for (const auto& [place, count] : visits) fmt::print("{:7} {}\n", count, place);
  return EXIT_SUCCESS;
}

}  // namespace
}  // namespace wobble::monkey

// Exit code 2 tells trouble in the monkey itself, such as a failed fork, from a round that broke.
int main(int argc, char** argv) try { return wobble::monkey::run(argc, argv); } catch (const std::exception& error) {
  fmt::print(stderr, "monkey: {}\n", error.what());
  return 2;
}
