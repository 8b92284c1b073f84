// Draws every screen and box of the game with the real renderer, and names each on standard output.

#include <fmt/core.h>
#include <unistd.h>

#include <CLI/CLI.hpp>
#include <iostream>
#include <regex>

#include "tour/tour.h"

int main(int argc, char** argv) try {
  using namespace wobble;

  CLI::App command("Photographs every screen and box of Wobblefront.", "tour");
  Options options;
  std::string folder;
  std::string only;
  bool stays = false;
  command.add_option("folder", folder, "Where to keep the photographs")->check(CLI::ExistingDirectory);
  command.add_option("--only", only, "Draw just the sights whose names match this pattern");
  command.add_flag("--stay", stays, "Say \"done\" at the end and wait there, to be measured");
  if (const std::optional<int> status = parseCommandLine(command, options, argc, argv)) return *status;

  TestGame game{{.firstLaunch = true, .language = options.language, .size = options.size}};
  // Without --only the pattern is empty and matches every name. A malformed one throws here,
  // before the tour starts, and ends the program with status 1.
  const std::regex wanted(only);
  int number = 0;
  takeTour(game, [&](const std::string& sight) {
    // Counted before the filter, so a sight keeps its number whatever the pattern: the first is
    // 01-logo. The pattern sees the number too, and need match only a part of the name.
    const std::string name = fmt::format("{:02}-{}", ++number, sight);
    if (!std::regex_search(name, wanted)) return;
    const Bitmap photograph = game.photograph();
    // Without a folder the sight is still drawn, but only its name comes out.
    if (!folder.empty() && !savePng(photograph, fmt::format("{}/{}.png", folder, name))) {
      throw std::runtime_error("cannot write into " + folder);
    }
    std::cout << name << std::endl;
  });
  if (stays) {
    // Flushed before the wait, so that a program that measures this one knows when to begin. The
    // wait lasts until a signal comes.
    std::cout << "done" << std::endl;
    pause();
  }
  return 0;
} catch (const std::exception& error) {
  fmt::print(stderr, "tour: {}\n", error.what());
  return 1;
}
