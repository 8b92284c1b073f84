/*
 * Sets up the balls of force and the shots that chase them, each painted in the colour of the
 * jelly it comes from.
 */
#include "battle/jelly_ball.h"

namespace wobble {
namespace {

std::string ballPicture(Side side) {
  constexpr std::array kColours{"blue", "red", "green", "black", "yellow", "gray"};
  // Codes count from 1, so 4 gives index 3, "black"; `at` throws outside 1 to 6.
  return REPATHENTITY + "jelly/" + kColours.at(static_cast<size_t>(side) - 1) + "Ball.png";
}

}  // namespace

JellyBall::JellyBall(Director& director, const Jelly& sender, int receiverIndex, double force)
    : Sprite(director, ballPicture(sender.jellyColor)),
      color(sender.jellyColor),
      fatherJellyIndex(sender.jellyIndex),
      recieveJellyIndex(receiverIndex),
      value(force),
      pLabelPower_(add<Label>({.at = size().centre()}, util::formatNumber(force), gameFont(15))) {}

void JellyBall::weaken(double force) {
  value -= force;
  // Only the label is rounded down: 7.5 weakened by 2 keeps 5.5 and shows 5.
  pLabelPower_.setText(util::formatNumber(std::floor(value)));
}

AttackBall::AttackBall(Director& director, const Jelly& shooter, JellyBall& target, double force)
    : Sprite(director, ballPicture(shooter.jellyColor)),
      recieveBall(target),
      fatherIndex(shooter.jellyIndex),
      attackSpeed(shooter.stats.attackSpeed),
      attackForce(force) {}

}  // namespace wobble
