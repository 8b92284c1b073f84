#pragma once

#include "samples.h"

namespace bake_sound {

// The echo of `dry` alone, in a soft room where it falls by 60 dB in `seconds`.
Samples reverberate(Samples dry, double seconds);

}  // namespace bake_sound
