#pragma once

#include <functional>
#include <string>

#include "support/test_game.h"

namespace wobble {

// Is given a sight's name, such as "wardrobe", while the game shows it.
using Sightseer = std::function<void(const std::string& sight)>;

// Leads a game that has just had its first launch past every screen and box. Throws when one does not come.
void takeTour(TestGame& game, const Sightseer& look);

}  // namespace wobble
