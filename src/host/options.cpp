#include "host/options.h"

#include <fmt/core.h>

#include <CLI/CLI.hpp>
#include <cstdlib>
#include <sstream>

#include "frame/translation.h"

namespace wobble {
namespace {

std::string environment(const char* variable) {
  const char* value = std::getenv(variable);
  return value != nullptr ? value : "";
}

engine::Size parseSize(const std::string& text) {
  constexpr int kLeast = 100, kMost = 8192;
  std::istringstream stream(text);
  int width = 0, height = 0;
  char cross = 0;
  stream >> width >> cross >> height;
  if (!stream || !stream.eof() || cross != 'x' || std::min(width, height) < kLeast || std::max(width, height) > kMost) {
    throw CLI::ValidationError("--size",
                               fmt::format("{} is no size like 1280x720, of {} to {} each way", text, kLeast, kMost));
  }
  return {1.0 * width, 1.0 * height};
}

}  // namespace

std::optional<int> parseCommandLine(CLI::App& command, Options& options, int argc, const char* const* argv) {
  constexpr int kBadUsage = 2;
  command
      .add_option_function<std::string>(
          "--size", [&](const std::string& text) { options.size = parseSize(text); },
          "The window's size; 1136x640 unless given")
      ->type_name("WxH");
  command.add_option("--language", options.language, "The language of the game")
      ->check(CLI::IsMember(std::vector<std::string>(kLanguageCodes.begin(), kLanguageCodes.end())));
  command
      .add_option_function<std::string>(
          "--data-dir", [&](const std::string& text) { options.dataFolder = text; }, "The folder of the saved game")
      ->type_name("DIR");
  command.set_version_flag("--version", "Wobblefront " WOBBLE_VERSION);
  try {
    command.parse(argc, argv);
    return std::nullopt;
  } catch (const CLI::Success& request) {
    return command.exit(request);
  } catch (const CLI::ParseError& error) {
    fmt::print(stderr, "{}: {} (see --help)\n", command.get_name(), error.what());
    return kBadUsage;
  }
}

std::string localeLanguage() {
  for (const char* variable : {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"}) {
    const std::string locale = environment(variable);
    if (!locale.empty()) return locale.substr(0, locale.find_first_of("_.@:-"));
  }
  return "en";
}

std::filesystem::path userDataFolder() {
  const std::filesystem::path chosen = environment("XDG_DATA_HOME");
  return (chosen.is_absolute() ? chosen : std::filesystem::path(environment("HOME")) / ".local/share") / "wobblefront";
}

}  // namespace wobble
