#pragma once

#include "frame/services.h"

namespace wobble {

// Replaces the running scene, from the next step on, by one that holds every kind of node that the engine draws, with
// texts in the player's language: a bench on which to judge the renderer at any window size.
void showSampler(Services& services);

}  // namespace wobble
