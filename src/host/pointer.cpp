#include "host/pointer.h"

namespace wobble {

using engine::TouchPhase;
using engine::Vec2;

void Pointer::down(Vec2 point) {
  state_ = State::Still;
  reported_ = point;
  director_.touch(TouchPhase::Began, point);
}

void Pointer::move(Vec2 point) {
  constexpr double kTremor = 6;
  if (!isDown() || (point - reported_).length() <= (state_ == State::Still ? kTremor : 0)) return;
  state_ = State::Moving;
  reported_ = point;
  director_.touch(TouchPhase::Moved, point);
}

void Pointer::up(Vec2 point) {
  if (!isDown()) return;
  move(point);
  state_ = State::Up;
  director_.touch(TouchPhase::Ended, reported_);
}

void Pointer::cancel() {
  if (!isDown()) return;
  state_ = State::Up;
  director_.touch(TouchPhase::Cancelled, reported_);
}

}  // namespace wobble
