#pragma once

// What a patient player can always do, whatever went before. Each throws when it does not get there: a lock-out.

#include "monkey/hand.h"

namespace wobble::monkey {

// Follows the finger to the end of the lesson, if one is running.
void finishLesson(Hand& hand);
// From any screen or box to a map that has all its buttons.
void returnToMap(Hand& hand);
// From there into a battle whose clock runs, by way of the energy box if need be.
void startBattle(Hand& hand);

}  // namespace wobble::monkey
