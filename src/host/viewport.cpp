/*
 * Fits the design into a window with one uniform scale, and flips the y axis, since design y grows
 * upwards and pixel y downwards.
 */
#include "host/viewport.h"

#include <algorithm>

namespace wobble {

using engine::Size;
using engine::Vec2;

// A window of 2000 by 900 gives 1600 by 900; one of 900 by 900 gives 900 by 675.
Size frameFor(Size window) {
  constexpr double kNarrowest = 4.0 / 3, kWidest = 16.0 / 9;
  return {std::min(window.width, std::round(window.height * kWidest)),
          std::min(window.height, std::round(window.width / kNarrowest))};
}

Viewport::Viewport(engine::Rect visibleArea, Size window) : visibleArea_(visibleArea) {
  const double scale = std::min(window.width / visibleArea.width, window.height / visibleArea.height);
  toPixels_ = {{scale, 0}, {0, -scale}};
  toPixels_.origin = window.centre() - toPixels_.apply(visibleArea.centre());
}

PixelRect Viewport::toPixels(engine::Rect area) const {
  const auto whole = [](double pixels) { return static_cast<int>(std::lround(pixels)); };
  const Vec2 topLeft = toPixels_.apply({area.x, area.y + area.height});
  const Vec2 bottomRight = toPixels_.apply({area.x + area.width, area.y});
  // Rounds edges instead of sizes, so that areas that touch in the design also touch in pixels.
  return {whole(topLeft.x), whole(topLeft.y), whole(bottomRight.x) - whole(topLeft.x),
          whole(bottomRight.y) - whole(topLeft.y)};
}

}  // namespace wobble
