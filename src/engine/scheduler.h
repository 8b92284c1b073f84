#pragma once

#include <functional>
#include <list>

namespace engine {

constexpr int kStepsPerSecond = 60;
constexpr double kStepSeconds = 1.0 / kStepsPerSecond;
// Sums of steps are not exact; a time this close to its end has ended.
constexpr double kTimeTolerance = 1e-9;

// Timers that belong to no scene. They count whole steps, so they never drift.
class Scheduler {
 public:
  void every(double seconds, std::function<void()> callback);
  void after(double seconds, std::function<void()> callback);
  void step();

 private:
  struct Timer {
    int stepsLeft;
    int interval;  // 0 for a timer that fires once.
    std::function<void()> callback;
  };

  std::list<Timer> timers_;
};

}  // namespace engine
