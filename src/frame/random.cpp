#include "frame/random.h"

namespace wobble {

// A counter stirred until neighbouring seeds, such as two seconds of the clock, have nothing in common (SplitMix64).
int Random::pick(int count) {
  state_ += 0x9e3779b97f4a7c15U;
  uint64_t bits = state_;
  bits = (bits ^ (bits >> 30U)) * 0xbf58476d1ce4e5b9U;
  bits = (bits ^ (bits >> 27U)) * 0x94d049bb133111ebU;
  bits ^= bits >> 31U;
  return 1 + static_cast<int>(bits % static_cast<uint64_t>(count));
}

}  // namespace wobble
