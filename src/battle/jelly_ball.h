#pragma once

#include "battle/jelly.h"

namespace wobble {

// Force on its way from one jelly to another.
class JellyBall : public Sprite {
 public:
  JellyBall(Director& director, const Jelly& sender, int receiverIndex, double force);

  void weaken(double force);

  const Side color;
  const int fatherJellyIndex;
  const int recieveJellyIndex;
  double value;

 private:
  Label& pLabelPower_;
};

// A guard's or a boss's shot, chasing one ball.
class AttackBall : public Sprite {
 public:
  AttackBall(Director& director, const Jelly& shooter, JellyBall& target, double force);

  const Handle<JellyBall> recieveBall;
  const int fatherIndex;
  const double attackSpeed;  // Units a frame.
  const double attackForce;
};

}  // namespace wobble
