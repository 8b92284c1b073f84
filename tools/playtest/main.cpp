// Runs the whole game without a window, on the commands that come in on standard input.

#include <fmt/core.h>

#include <CLI/CLI.hpp>
#include <iostream>

#include "playtest/commands.h"
#include "playtest/temporary_folder.h"

namespace wobble {
namespace {

void showConsole(RecordingConsole& console) {
  for (const std::string& line : console.lines) std::cerr << line << '\n';
  // Empties the warnings along with the lines, so that the next call shows only what is new.
  console = {};
}

void play(HeadlessHost& host) {
  HeadlessGame game(host);
  showConsole(host.console);
  for (std::string line; std::getline(std::cin, line);) {
    const std::string answer = runCommand(game, line);
    showConsole(host.console);
    // The flush lets a program at the other end of a pipe read each answer before it sends the
    // next command.
    std::cout << answer << std::endl;
  }
  game.close();
  showConsole(host.console);
}

}  // namespace
}  // namespace wobble

int main(int argc, char** argv) try {
  using namespace wobble;

  // The stepped clock multiplies the start by the steps per second. At 10^12 seconds an int64_t
  // still has room for about nine million steps in each.
  constexpr int64_t kLatestTime = 1'000'000'000'000;
  CLI::App command("Plays Wobblefront by the commands on standard input; see docs/playtest.md.", "playtest");
  Options options;
  std::string resources = findResources();
  int64_t time = SystemClock().epochSeconds();
  command.add_option("--resources", resources, "The folder that holds res/ and leveldata/")
      ->check(CLI::ExistingDirectory);
  command.add_option("--time", time, "The clock at the start, in seconds since the epoch")
      ->check(CLI::Range(int64_t{0}, kLatestTime));
  if (const std::optional<int> status = parseCommandLine(command, options, argc, argv)) return *status;

  // Declared before the host so that it is destroyed after it: the folder outlasts the files the
  // host keeps there. It is made only when no data folder was given.
  std::optional<TemporaryFolder> temporary;
  if (options.dataFolder.empty()) options.dataFolder = temporary.emplace().path();
  HeadlessHost host(options, resources, time);
  play(host);
  return 0;
} catch (const std::exception& error) {
  fmt::print(stderr, "playtest: {}\n", error.what());
  return 1;
}
