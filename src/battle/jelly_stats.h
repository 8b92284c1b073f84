#pragma once

#include <optional>

#include "battle/codes.h"

namespace wobble {

// Speeds are written as base numbers; divided by this they are units a step.
constexpr double speedRatio = 50;

// What a jelly's kind and level give it, before props and outfits.
struct JellyStats {
  double maxStorage = 0;      // Production stops here, and force above it drains away.
  double updateComsume = 0;   // The price of the next level.
  double productivity = 0;    // Force each slow cycle.
  double defensivePower = 0;  // Divides the force of an attacking ball.
  double speed = 0;           // Of its balls.
  int playerMaxLevel = 1;
  double attackForce = 0;      // What a shot takes from a ball.
  double attackFrequency = 0;  // Seconds between shots.
  double attackSpeed = 0;      // Of its shots.
  double attackScope = 0;      // How far it shoots.
};

JellyStats statsOf(Kind kind, int level);
JellyStats destroyedBossStats();
int topLevelOf(Kind kind);

// The boss that takes the place of a level's jelly, if any.
std::optional<Kind> bossInSlot(int level, int jellyIndex);
// From 1 to 7.
int bossNumber(Kind boss);

struct SkillStats {
  double cost;        // Paid at the cast, not at the charge.
  double gatherTime;  // Seconds of charging.
  int level;          // At which a magic jelly learns it.
};

const SkillStats& statsOf(Skill skill);

// What an evolution jelly pays to become this kind.
double evolutionCost(Kind kind);

}  // namespace wobble
