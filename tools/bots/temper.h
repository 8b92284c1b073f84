#pragma once

#include "battle/jelly_stats.h"
#include "bots/routes.h"

namespace wobble::bots {

// What the skilled bot cares for just now. Worths are in points of its own force.
struct Aims {
  double patience = 0;  // The slow cycles of production that a jelly is worth.
  double boldness = 1;  // The worth of a point of the enemy's.
  double star = 0;

  // What the task forbids.
  int topBarrackLevel = topLevelOf(Kind::Barrack);
  bool mayCast = true;
  bool mayHoldAnyKind = true;
  int mostJellies = kMostKnownJellies;
};

// The skilled bot's mood in one battle: how patient it is, how keen on the star, and whether it minds the task.
class Temper {
 public:
  explicit Temper(int64_t seed);

  Aims aimsIn(const BattleView& view) const;

 private:
  double patience_ = 0;
  double starWorth_ = 0;
  bool mindsTask_;
};

}  // namespace wobble::bots
