#pragma once

#include <algorithm>
#include <chrono>

namespace wobble {

// Turns real time into sixty steps a second, however often the display lets a frame through.
class StepPacer {
 public:
  using Time = std::chrono::steady_clock::time_point;
  static constexpr int kMostStepsAtOnce = 6;

  explicit StepPacer(Time start) : nextStep_(start) {}

  Time nextStep() const { return nextStep_; }

  // The steps to run before the next frame. A host that is further behind than it may catch up drops the rest.
  int takeSteps(Time now) {
    if (now < nextStep_) return 0;
    // A second step waits until it is half a step late, so that the jitter of a 60 Hz display never doubles one.
    const int64_t steps = 1 + std::max<int64_t>(0, (now - nextStep_ - kStep / 2) / kStep);
    nextStep_ += steps * kStep;
    return static_cast<int>(std::min<int64_t>(steps, kMostStepsAtOnce));
  }

 private:
  static constexpr std::chrono::nanoseconds kStep{16'666'667};

  Time nextStep_;
};

}  // namespace wobble
