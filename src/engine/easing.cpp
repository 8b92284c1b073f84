/*
 * Computes easing curves, several of them by mirroring another, so that f(t) becomes 1 - f(1 - t).
 */
#include "engine/easing.h"

#include <cmath>
#include <numbers>

namespace engine::ease {

double linear(double t) {
  return t;
}

double in(double t) {
  return t * t;
}

double out(double t) {
  return 1 - in(1 - t);
}

double exponentialOut(double t) {
  constexpr double kHalvings = 10;
  // The divisor, 1023/1024, makes the curve reach exactly 1 at t = 1.
  return (1 - std::exp2(-kHalvings * t)) / (1 - std::exp2(-kHalvings));
}

double backIn(double t) {
  constexpr double kRunUp = 1.7;
  // Dips below zero first: t = 0.5 gives 0.25 × (0.5 - 0.85) = -0.0875.
  return t * t * (t + kRunUp * (t - 1));
}

double backInOut(double t) {
  return t < 0.5 ? backIn(2 * t) / 2 : 1 - backIn(2 - 2 * t) / 2;
}

double elasticIn(double t) {
  return 1 - elasticOut(1 - t);
}

double elasticOut(double t) {
  constexpr double kSwings = 3;
  return 1 - (1 - exponentialOut(t)) * std::cos(2 * std::numbers::pi * kSwings * t);
}

}  // namespace engine::ease
