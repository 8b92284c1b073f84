#include "engine/scheduler.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

int stepsIn(double seconds) {
  return std::max(1, static_cast<int>(std::ceil((seconds - kTimeTolerance) * kStepsPerSecond)));
}

}  // namespace

void Scheduler::every(double seconds, std::function<void()> callback) {
  timers_.push_back({stepsIn(seconds), stepsIn(seconds), std::move(callback)});
}

void Scheduler::after(double seconds, std::function<void()> callback) {
  timers_.push_back({stepsIn(seconds), 0, std::move(callback)});
}

void Scheduler::step() {
  auto timer = timers_.begin();
  // Timers that a callback adds go to the end of the list and start counting with the next step.
  for (size_t left = timers_.size(); left > 0; --left) {
    if (--timer->stepsLeft == 0) {
      timer->stepsLeft = timer->interval;
      timer->callback();
    }
    timer = timer->stepsLeft == 0 ? timers_.erase(timer) : std::next(timer);
  }
}

}  // namespace engine
