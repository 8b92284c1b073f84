#pragma once

#include <optional>
#include <string>
#include <vector>

#include "boxes/box.h"
#include "playtest/headless_game.h"

namespace wobble::monkey {

// An enabled button whose middle is on the screen.
struct SeenButton {
  engine::Rect box;
  std::string pictures;  // The paths of all that is drawn on it.

  Vec2 centre() const { return box.centre(); }
};

// One look at the screen. It is good until the next step.
struct Sight {
  explicit Sight(HeadlessGame& game);

  // Where the first of the `buttons` is that has that in the name of a picture.
  std::optional<Vec2> find(std::string_view picture) const;

  Box* box = nullptr;                      // The frontmost.
  std::vector<SeenButton> buttons;         // Those that a player can make out and press.
  std::vector<SeenButton> coveredButtons;  // Under a box or another button, or shrunk to a dot.
  bool isDimmed = false;
};

}  // namespace wobble::monkey
