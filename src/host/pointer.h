#pragma once

#include "engine/director.h"

namespace wobble {

// Turns presses into the game's one touch. A hand never holds quite still, so the first few units are no move.
class Pointer {
 public:
  explicit Pointer(engine::Director& director) : director_(director) {}

  void down(engine::Vec2 point);
  void move(engine::Vec2 point);
  void up(engine::Vec2 point);
  void cancel();
  bool isDown() const { return state_ != State::Up; }

 private:
  enum class State { Up, Still, Moving };

  engine::Director& director_;
  State state_ = State::Up;
  engine::Vec2 reported_;
};

}  // namespace wobble
