/*
 * Turns a jelly's kind and level into its base numbers. Barracks, guards and magic jellies have a
 * table row for each level, while bosses have one row each, whatever the level. A boss's row
 * number is also its offset from `Kind::FirstBoss`, and `bossInSlot`, `bossNumber` and `bossStats`
 * all lean on that, so the boss rows must not be reordered.
 */
#include "battle/jelly_stats.h"

#include <array>

namespace wobble {
namespace {

struct GrowthRow {
  double maxStorage, updateComsume;
};
// The number of rows is also the top level, handed out as `playerMaxLevel`; a sixth row would
// allow level 6.
constexpr std::array<GrowthRow, 5> kBarracks{{{10, 5}, {20, 10}, {30, 20}, {40, 30}, {50, 5}}};
constexpr std::array<GrowthRow, 3> kMagicJellies{{{50, 15}, {100, 20}, {150, 0}}};

struct GuardRow {
  double maxStorage, updateComsume, defensivePower, attackFrequency, attackSpeed;
};
constexpr std::array<GuardRow, 5> kGuards{{
    {10, 10, 2, 1.1666666666666667, 175},
    {20, 15, 2.5, 1, 180},
    {30, 20, 3, 0.8333333333333334, 185},
    {50, 25, 3.5, 0.6666666666666667, 190},
    {100, 0, 4, 0.5833333333333334, 195},
}};

struct BossRow {
  int level, ordinal;  // Its slot: the level, and its place among the layout's jellies counted from 1.
  double productivity, speed, defensivePower, maxStorage, attackSpeed, attackScope;
};
constexpr std::array<BossRow, 7> kBosses{{
    {18, 3, 3, 30, 1, 60, 175, 100},
    {30, 5, 2.5, 80, 1.5, 60, 175, 115},
    {43, 13, 2, 30, 5, 30, 175, 125},
    {54, 8, 4, 80, 1, 50, 175, 125},
    {66, 4, 3, 30, 1, 50, 185, 210},
    {71, 12, 3, 60, 1.5, 80, 185, 200},
    {76, 7, 3.5, 60, 2, 80, 195, 200},
}};

// Sized by `kSkills`: a row too many will not compile, but a row too few is silently filled with
// zeros.
constexpr std::array<SkillStats, kSkills.size()> kSkillStats{{
    {.cost = 20, .gatherTime = 13, .level = 1},
    {.cost = 30, .gatherTime = 11, .level = 2},
    {.cost = 50, .gatherTime = 13, .level = 3},
}};

JellyStats barrackStats(int level) {
  // Level 1 is row 0; `at` throws for level 0 or for one past the last row.
  const GrowthRow& row = kBarracks.at(level - 1);
  return {.maxStorage = row.maxStorage,
          .updateComsume = row.updateComsume,
          .productivity = 0.4 * level,
          .defensivePower = 1,
          .speed = 60 / speedRatio,
          .playerMaxLevel = kBarracks.size()};
}

JellyStats guardStats(int level) {
  const GuardRow& row = kGuards.at(level - 1);
  // At level 1 a shot flies 175 / 50 * 1.2 = 4.2 units.
  return {.maxStorage = row.maxStorage,
          .updateComsume = row.updateComsume,
          .defensivePower = row.defensivePower,
          .speed = 40 / speedRatio,
          .playerMaxLevel = kGuards.size(),
          .attackForce = 2,
          .attackFrequency = row.attackFrequency,
          .attackSpeed = row.attackSpeed / speedRatio * 1.2,
          .attackScope = 175};
}

JellyStats magicStats(int level) {
  const GrowthRow& row = kMagicJellies.at(level - 1);
  return {.maxStorage = row.maxStorage,
          .updateComsume = row.updateComsume,
          .defensivePower = 1,
          .speed = 80 / speedRatio,
          .playerMaxLevel = kMagicJellies.size()};
}

JellyStats bossStats(Kind boss) {
  const BossRow& row = kBosses.at(bossNumber(boss) - 1);
  return {.maxStorage = row.maxStorage,
          .updateComsume = 5,
          .productivity = row.productivity,
          .defensivePower = row.defensivePower,
          .speed = row.speed / speedRatio,
          .attackForce = 1,
          .attackFrequency = 0.8,
          .attackSpeed = row.attackSpeed / speedRatio,
          .attackScope = row.attackScope};
}

}  // namespace

JellyStats statsOf(Kind kind, int level) {
  switch (kind) {
    case Kind::Barrack:
      return barrackStats(level);
    case Kind::Guard:
      return guardStats(level);
    case Kind::Magic:
      return magicStats(level);
    case Kind::Evolution:
      // The level is ignored, and `playerMaxLevel` stays at its default of 1.
      return {.maxStorage = 10, .updateComsume = 5, .productivity = 0.3, .defensivePower = 1, .speed = 60 / speedRatio};
    default:
      // Any other kind is taken for a boss; one without a row makes `at` throw.
      return bossStats(kind);
  }
}

JellyStats destroyedBossStats() {
  // With no productivity it makes no force, and what it holds above 70 drains away.
  return {.maxStorage = 70};
}

int topLevelOf(Kind kind) {
  // Each row of a kind carries the same top level, so level 1, which all kinds have, will do.
  return statsOf(kind, 1).playerMaxLevel;
}

std::optional<Kind> bossInSlot(int level, int jellyIndex) {
  int code = static_cast<int>(Kind::FirstBoss);
  for (const BossRow& boss : kBosses) {
    // Indices count from 0 and ordinals from 1: index 12 in level 43 meets ordinal 13 in the third
    // row, which is `FirstBoss` + 2.
    if (boss.level == level && boss.ordinal == jellyIndex + 1) return static_cast<Kind>(code);
    ++code;
  }
  return std::nullopt;
}

int bossNumber(Kind boss) {
  return static_cast<int>(boss) - static_cast<int>(Kind::FirstBoss) + 1;
}

const SkillStats& statsOf(Skill skill) {
  return rowOf(kSkillStats, skill);
}

double evolutionCost(Kind kind) {
  return kind == Kind::Barrack ? 5 : 10;
}

}  // namespace wobble
