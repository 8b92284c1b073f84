#pragma once

// What the world map shows whatever the player has achieved.

#include "frame/ui_kit.h"

namespace wobble {

// The picture itself, and the snow that falls on its peaks.
void addLandscape(const Services& services, Node& container);

// The sign at the road's end, the swaying trees, the creatures and the drifting clouds.
void addDecorations(const Services& services, Node& container);

}  // namespace wobble
