/*
 * Moves the shots under way and lets the guards fire new ones. A shot follows its ball until it
 * hits, or until its shooter is dead or the ball is out of the shooter's range. Guards pick the
 * nearest ball of another colour once they have reloaded.
 */
#include "battle_screen/shots.h"

namespace wobble {
namespace {

constexpr double kHitWindow = 13;
constexpr double kLeastRange = 28;  // Nothing nearer is shot at.
constexpr int kTicksPerSecond = 10;

void hit(GameBattleScene& battle, AttackBall& shot, JellyBall& ball) {
  battle.services.music.soundAttack();
  ball.weaken(shot.attackForce);
  shot.removeFromParent();
  if (ball.value > 0) return;
  battle.services.music.soundBreak();
  battle.removeBall(ball);
}

void moveShot(GameBattleScene& battle, AttackBall& shot) {
  JellyBall& ball = *shot.recieveBall;
  const Jelly& shooter = battle.jelly(shot.fatherIndex);
  const Vec2 way = ball.position() - shot.position();
  // The range is measured from the shooter, not from the shot.
  if (shooter.isDeath || (ball.position() - shooter.position()).length() > shooter.stats.attackScope) {
    shot.removeFromParent();
  } else if (std::abs(way.x) < kHitWindow && std::abs(way.y) < kHitWindow) {
    hit(battle, shot, ball);
  } else {
    // One step of attackSpeed towards the ball: for a way of (30, 40) and a speed of 10 it is (6,
    // 8). The length is not zero here, as the hit window catches that case.
    shot.setPosition(shot.position() + way * (shot.attackSpeed / way.length()));
  }
}

bool isLoaded(const Jelly& shooter) {
  return shooter.magicStatus != MagicStatus::Frozen && !shooter.isDeath &&
         shooter.intervalTime >= shooter.stats.attackFrequency * kTicksPerSecond;
}

JellyBall* nearestForeignBall(const GameBattleScene& battle, const Jelly& shooter) {
  JellyBall* nearest = nullptr;
  // Distances stay squared. With a scope of 100 the limit starts at 10000, and a ball 60 away
  // lowers it to 3600. Of two equally near balls the first stays chosen.
  double limit = shooter.stats.attackScope * shooter.stats.attackScope;
  for (JellyBall* ball : battle.all_BallArray) {
    const double distance = (ball->position() - shooter.place).lengthSquared();
    if (ball->color == shooter.jellyColor || distance <= kLeastRange * kLeastRange || distance >= limit) continue;
    nearest = ball;
    limit = distance;
  }
  return nearest;
}

}  // namespace

void moveShots(GameBattleScene& battle) {
  for (const Handle<AttackBall>& shot : battle.all_bulletArray) {
    if (shot) moveShot(battle, *shot);
  }
  // Erased after the loop, because erasing inside it would upset the iteration.
  std::erase_if(battle.all_bulletArray, [](const Handle<AttackBall>& shot) { return !shot; });
}

bool fireGuards(GameBattleScene& battle) {
  bool fired = false;
  for (const int index : battle.guardJellyIndexs) {
    Jelly& shooter = battle.jelly(index);
    JellyBall* target = isLoaded(shooter) ? nearestForeignBall(battle, shooter) : nullptr;
    if (target == nullptr) continue;
    battle.createAttackBall(shooter, *target);
    shooter.intervalTime = 0;
    fired = true;
  }
  return fired;
}

}  // namespace wobble
