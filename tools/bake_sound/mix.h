#pragma once

#include "samples.h"
#include "score.h"

namespace bake_sound {

// The finished sound at its loudness: exactly one round if it loops, or else until it has faded to silence.
Samples mixDown(const Sound& sound);

}  // namespace bake_sound
