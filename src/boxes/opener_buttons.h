#pragma once

// The buttons that make way for a box: the map's side menu, or the battle's prop buttons.
// An opener that has neither, such as another box, is left as it is.

#include "frame/ui_kit.h"

namespace wobble {

// The map's side menu. Its buttons rest at that scale, but for the settings button, which wobbles about its full size.
constexpr int kSideMenuTag = 1, kSettingsButtonTag = 1;
constexpr double kSideButtonScale = 0.8 * Res::ReEngineScale;

enum class Comeback { Growing, AtOnce };

// They shrink away. The battle's pause button stays.
void hideOpenerButtons(const Node& opener);
// Also those that are still shrinking.
void showOpenerButtons(const Node& opener, Comeback comeback);

}  // namespace wobble
