#pragma once

#include <filesystem>
#include <optional>
#include <string>

#include "engine/geometry.h"

namespace CLI {
class App;
}

namespace wobble {

// What every program that runs the game can be told.
struct Options {
  engine::Size size{1136, 640};
  std::string language = "en";
  std::filesystem::path dataFolder;
};

// Adds --size, --language and --data-dir to the command's own options and parses the line. When the program is to end
// at once, as after --help or a mistake, it has said why and the result is its exit status.
std::optional<int> parseCommandLine(CLI::App& command, Options& options, int argc, const char* const* argv);

// The code of the language that the user's locale prefers, such as "fr".
std::string localeLanguage();
// The game's folder under XDG_DATA_HOME.
std::filesystem::path userDataFolder();

}  // namespace wobble
