/*
 * Works out the overlap of rectangles and, for transforms, the inverse mapping and the bounding
 * rectangle.
 */
#include "engine/geometry.h"

#include <algorithm>
#include <limits>

namespace engine {

Rect Rect::intersection(Rect other) const {
  const double left = std::max(x, other.x);
  const double bottom = std::max(y, other.y);
  // Rectangles that do not meet give a width or height of zero, not a negative one.
  return {left, bottom, std::max(0.0, std::min(x + width, other.x + other.width) - left),
          std::max(0.0, std::min(y + height, other.y + other.height) - bottom)};
}

Vec2 Transform::unapply(Vec2 p) const {
  constexpr double kFarAway = std::numeric_limits<double>::max();
  const double area = xAxis.x * yAxis.y - xAxis.y * yAxis.x;
  // A node scaled to zero has no inverse; the far point keeps it from being hit.
  if (area == 0) return {kFarAway, kFarAway};
  const Vec2 d = p - origin;
  return {(d.x * yAxis.y - d.y * yAxis.x) / area, (d.y * xAxis.x - d.x * xAxis.y) / area};
}

Rect Transform::bounds(Size size) const {
  const Vec2 across = xAxis * size.width;
  const Vec2 up = yAxis * size.height;
  // An axis that points left moves the left edge: an `across.x` of -10 starts the rectangle 10
  // before the origin.
  return {origin.x + std::min(across.x, 0.0) + std::min(up.x, 0.0),
          origin.y + std::min(across.y, 0.0) + std::min(up.y, 0.0), std::abs(across.x) + std::abs(up.x),
          std::abs(across.y) + std::abs(up.y)};
}

}  // namespace engine
