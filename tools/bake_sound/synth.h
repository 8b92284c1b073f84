#pragma once

#include "samples.h"
#include "score.h"

namespace bake_sound {

// One note held for `length` seconds, until it has died away.
Samples playNote(const Instrument& instrument, double pitch, double length);

}  // namespace bake_sound
