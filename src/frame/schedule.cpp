/*
 * Passes both kinds of timer on to the director's scheduler and moves the callback along, so
 * `Schedule` keeps none itself.
 */
#include "frame/schedule.h"

#include "engine/director.h"

namespace wobble {

void Schedule::startSche(std::function<void()> callback, double interval) {
  director_.scheduler().every(interval, std::move(callback));
}

void Schedule::delayRun(double delay, std::function<void()> callback) {
  director_.scheduler().after(delay, std::move(callback));
}

}  // namespace wobble
