#pragma once

#include <filesystem>
#include <ostream>

namespace wobble::monkey {

constexpr int64_t kStepsPerRound = 25'000;

// Lets the monkey loose on a game whose record, window, language and date all follow from the seed. Each thing that it
// is about to do goes to `script`, as the lines of a shell script that lacks only its `kEndOfScript`.
void playRound(int64_t seed, const std::filesystem::path& dataFolder, std::ostream& script, std::ostream& diary);

constexpr const char* kEndOfScript = "state\nshot monkey.png\nEND\n";

}  // namespace wobble::monkey
