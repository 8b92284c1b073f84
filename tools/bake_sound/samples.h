#pragma once

#include <algorithm>
#include <cmath>
#include <vector>

namespace bake_sound {

constexpr int kSampleRate = 44100;

inline size_t samplesIn(double seconds) {
  return static_cast<size_t>(std::lround(seconds * kSampleRate));
}

// Both channels at one instant; full scale is 1.
struct Frame {
  double left = 0, right = 0;

  Frame operator*(Frame gain) const { return {left * gain.left, right * gain.right}; }
  Frame operator*(double gain) const { return {left * gain, right * gain}; }
  void operator+=(Frame other) {
    left += other.left;
    right += other.right;
  }
  double peak() const { return std::max(std::abs(left), std::abs(right)); }
};

using Samples = std::vector<Frame>;

// The gains that place a sound between -1 (left) and 1 (right) at even power.
inline Frame panned(double pan) {
  return {std::sqrt(1 - pan), std::sqrt(1 + pan)};
}

// Adds `source` to `target` from the frame `start` on; `target` grows as needed.
inline void mixInto(Samples& target, const Samples& source, size_t start, Frame gain) {
  target.resize(std::max(target.size(), start + source.size()));
  for (size_t i = 0; i < source.size(); ++i) target[start + i] += source[i] * gain;
}

}  // namespace bake_sound
