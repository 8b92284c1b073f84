#pragma once

#include <vector>

#include "battle/codes.h"

namespace wobble::bots {

// One thing that the skilled bot means to do.
struct Order {
  enum class Verb { Send, SendAll, LevelUp, Evolve, Charge };

  // A send is a drag, and a cast if the sender's skill is ready; all else is a tap to choose and a tap to act.
  int touches() const { return verb == Verb::Send ? 1 : 2; }

  Verb verb = Verb::Send;
  int jelly = 0;
  int target = 0;
  int beat = 0;  // Of its first touch, from now.
  Kind kind = Kind::Barrack;
  Skill skill = Skill::Freeze;
};

// Orders in the order of their beats, no two needing the hand at once.
using Plan = std::vector<Order>;

// Puts the order into the plan at its beat, or as soon after as the hand is free, and says at which beat.
int schedule(Plan& plan, Order order);

}  // namespace wobble::bots
