#pragma once

#include "bots/bot.h"
#include "playtest/headless_game.h"

namespace wobble::bots {

constexpr int kLongestBattle = 600;  // On the battle clock. A game that is not won by then counts as lost.

// Lends the bot the pointer, for one touch a beat, until the battle on the screen is over or has lasted too long.
// It stops earlier when `isEnough` says so.
void playBattle(
    HeadlessGame& game, Bot& bot, const std::function<bool()>& isEnough = [] { return false; });

}  // namespace wobble::bots
