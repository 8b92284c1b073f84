#pragma once

#include <string>

#include "playtest/headless_game.h"

namespace wobble {

// Carries out one line of a playtest script and gives its answer, a line of JSON. The commands are in docs/playtest.md.
std::string runCommand(HeadlessGame& game, const std::string& line);

}  // namespace wobble
