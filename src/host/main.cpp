#include <fmt/core.h>

#include <CLI/CLI.hpp>
#include <csignal>

#include "host/desktop_game.h"

int main(int argc, char** argv) try {
  using namespace wobble;

  CLI::App command("A real-time strategy game with jellies.", "wobblefront");
  Options options{.language = localeLanguage(), .dataFolder = userDataFolder()};
  bool fullscreen = false;
  command.add_flag("--fullscreen", fullscreen, "Fill the screen");
  if (const std::optional<int> status = parseCommandLine(command, options, argc, argv)) return *status;

  std::signal(SIGINT, SIG_DFL);   // SDL leaves it alone when it is ignored, as it is in a script's background job.
  std::signal(SIGXFSZ, SIG_IGN);  // A save that is not allowed to grow just fails.
  std::signal(SIGPIPE, SIG_IGN);  // So does a write to a server, or a reader of the console, that has gone away.
  DesktopGame(options, fullscreen ? Window::Mode::Fullscreen : Window::Mode::Resizable).run();
  return 0;
} catch (const std::exception& error) {
  fmt::print(stderr, "wobblefront: {}\n", error.what());
  return 1;
}
