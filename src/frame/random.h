#pragma once

#include <cstdint>

namespace wobble {

// The game's dice. A seed gives the same throws on every machine.
class Random {
 public:
  explicit Random(int64_t value = 0) { seed(value); }

  void seed(int64_t value) { state_ = static_cast<uint64_t>(value); }
  // From 1 to `count`, which is at least 1.
  int pick(int count);
  // From 1 to 100.
  int draw() { return pick(100); }

 private:
  uint64_t state_ = 0;
};

}  // namespace wobble
