#pragma once

#include "battle/jelly.h"

namespace wobble {

// Dresses a jelly that is no boss in one of the eleven outfits, fitted to its kind.
Sprite& addOutfitSkin(Jelly& jelly, Outfit outfit);

}  // namespace wobble
