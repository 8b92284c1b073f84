#pragma once

#include <cmath>
#include <cstdint>
#include <numbers>

namespace engine {

constexpr double kRadiansPerDegree = std::numbers::pi / 180;

// A point or an offset in design units, y upward.
struct Vec2 {
  double x = 0, y = 0;

  friend constexpr bool operator==(Vec2, Vec2) = default;
  friend constexpr Vec2 operator+(Vec2 a, Vec2 b) { return {a.x + b.x, a.y + b.y}; }
  friend constexpr Vec2 operator-(Vec2 a, Vec2 b) { return {a.x - b.x, a.y - b.y}; }
  friend constexpr Vec2 operator*(Vec2 a, double factor) { return {a.x * factor, a.y * factor}; }

  constexpr double lengthSquared() const { return x * x + y * y; }
  double length() const { return std::sqrt(lengthSquared()); }
  // The rotation, in degrees clockwise, that makes a picture pointing right point this way.
  double heading() const { return -std::atan2(y, x) / kRadiansPerDegree; }
};

struct Size {
  double width = 0, height = 0;

  friend constexpr bool operator==(Size, Size) = default;
  constexpr Vec2 centre() const { return {width / 2, height / 2}; }
};

struct Rect {
  double x = 0, y = 0, width = 0, height = 0;

  friend constexpr bool operator==(Rect, Rect) = default;
  constexpr Size size() const { return {width, height}; }
  constexpr Vec2 centre() const { return {x + width / 2, y + height / 2}; }
  constexpr bool contains(Vec2 p) const { return p.x >= x && p.x <= x + width && p.y >= y && p.y <= y + height; }
  constexpr bool overlaps(Rect other) const {
    return x < other.x + other.width && other.x < x + width && y < other.y + other.height && other.y < y + height;
  }
  Rect intersection(Rect other) const;
};

struct Color {
  uint8_t red = 255, green = 255, blue = 255;

  friend constexpr bool operator==(Color, Color) = default;
};

// Maps points of one node's space into another's: the images of the two axes and of the origin.
struct Transform {
  Vec2 xAxis{1, 0}, yAxis{0, 1}, origin{};

  constexpr Vec2 apply(Vec2 p) const { return xAxis * p.x + yAxis * p.y + origin; }
  // First `inner`, then `outer`.
  friend constexpr Transform operator*(const Transform& outer, const Transform& inner) {
    return {outer.xAxis * inner.xAxis.x + outer.yAxis * inner.xAxis.y,
            outer.xAxis * inner.yAxis.x + outer.yAxis * inner.yAxis.y, outer.apply(inner.origin)};
  }
  // The point that `apply` maps onto p; far away from everything when the transform is flat.
  Vec2 unapply(Vec2 p) const;
  // The upright rectangle round the image of (0, 0) to `size`.
  Rect bounds(Size size) const;
};

}  // namespace engine
