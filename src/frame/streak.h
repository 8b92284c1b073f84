#pragma once

// The streak of days on which the game was started, which the sign-in calendar rewards.

#include "engine/platform.h"
#include "frame/player_record.h"

namespace wobble {

enum class StreakChange { Restart = -1, None = 0, Grow = 1 };

// What a launch today does to the streak.
StreakChange judgeDayspace(const PlayerRecord& record, engine::Clock::Date today);

// Applies that; true when the record changed.
bool updateStreak(PlayerRecord& record, engine::Clock::Date today);

}  // namespace wobble
