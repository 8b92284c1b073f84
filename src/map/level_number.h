#pragma once

#include <string>

#include "frame/ui_kit.h"

namespace wobble {

// Writes the level with the digit pictures whose names begin with `font`, `pitch` apart and centred on the point.
inline void addLevelNumber(Node& parent, int level, const std::string& font, Vec2 centre, double pitch) {
  const std::string digits = std::to_string(level);
  Vec2 place = centre - Vec2{static_cast<double>(digits.size() - 1) * pitch / 2, 0};
  for (const char digit : digits) {
    parent.add<Sprite>({.at = place}, REPATHFONTS + font + digit + ".png");
    place.x += pitch;
  }
}

}  // namespace wobble
