#pragma once

#include <functional>
#include <utility>

namespace engine {
class Director;
}

namespace wobble {

// Timers that belong to no scene. Nothing cancels them, so a callback must not point at a node.
class Schedule {
 public:
  explicit Schedule(engine::Director& director) : director_(director) {}

  // Calls back every `interval` seconds, for good.
  void startSche(std::function<void()> callback, double interval);
  // Calls back once.
  void delayRun(double delay, std::function<void()> callback);

  template <typename Callback, typename Argument>
  void delayRunEx(double delay, Callback callback, Argument argument) {
    delayRun(delay, [callback = std::move(callback), argument = std::move(argument)] { callback(argument); });
  }

 private:
  engine::Director& director_;
};

}  // namespace wobble
