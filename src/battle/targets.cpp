/*
 * Picks the jelly that a computer jelly should act on. selectOutputTarget tries four searches in a
 * fixed order: help for its own side, grey producers, a weak foreign guard, then the weakest jelly
 * that no computer holds. The first search with an answer wins, and an empty answer passes the
 * question on. The searches filter the battle's jelly list into smaller lists of pointers, and
 * mostly leave the final choice among them to nearestJelly. They change no jelly, so they can be
 * asked again at no cost to the battle.
 */
#include "battle/targets.h"

#include <fmt/core.h>

#include <algorithm>

namespace wobble {
namespace {

std::optional<int> nearestGreyProducer(const GameBattleScene& battle, const Jelly& jelly) {
  const Jellies grey = ofSide(battle.all_JellyArray, Side::Grey);
  Jellies candidates = ofKind(grey, Kind::Barrack);
  const Jellies evolutions = ofKind(grey, Kind::Evolution);
  // Used for the log line alone: 1 means barracks, 2 evolutions, 3 both. At equal distance a
  // barrack wins, because the barracks stand first in the merged list.
  const int found = (candidates.empty() ? 0 : 1) + (evolutions.empty() ? 0 : 2);
  candidates.insert(candidates.end(), evolutions.begin(), evolutions.end());
  const std::optional<int> target = nearestJelly(candidates, jelly);
  if (target) battle.services.console.print(fmt::format("util selectedJellyIndex {} {}", found, *target));
  return target;
}

// Only the nearest foreign guard is weighed.
std::optional<int> weakGuard(const GameBattleScene& battle, const Jelly& jelly) {
  constexpr std::array kWeakUpTo{25, 20, 15, 15, 15};  // By its level.
  // Foreign means any other colour, so grey guards count as well as the player's.
  const Jellies foreign = those(ofKind(battle.all_JellyArray, Kind::Guard),
                                [&](const Jelly& guard) { return guard.jellyColor != jelly.jellyColor; });
  const std::optional<int> nearest = nearestJelly(foreign, jelly);
  if (!nearest) return std::nullopt;
  const Jelly& guard = battle.jelly(*nearest);
  // Levels count from 1 and must stay within the five entries, or at() throws. A level 1 guard
  // with 25 is taken, while a level 3 guard with 16 is refused because its limit is 15.
  return guard.value <= kWeakUpTo.at(guard.level - 1) ? nearest : std::nullopt;
}

std::optional<int> weakestPrey(const GameBattleScene& battle, const Jelly& jelly) {
  // A destroyed boss can be taken by no ball, however weak it looks.
  const Jellies prey =
      those(battle.all_JellyArray, [](const Jelly& other) { return !isComputer(other.jellyColor) && !other.isDeath; });
  Jellies weakest;
  // Taking the minimum of an empty list is undefined, hence the test.
  if (!prey.empty()) {
    // Strength weighs the defence in: a value of 10 with defence 2 makes 20, so a jelly of 15 with
    // defence 1 counts as weaker.
    const auto strength = [](const Jelly* other) { return other->value * other->stats.defensivePower; };
    const double least = strength(std::ranges::min(prey, {}, strength));
    weakest = those(prey, [&](const Jelly& other) { return strength(&other) == least; });
  }
  if (weakest.size() == 1) return weakest.front()->jellyIndex;
  // Grey barracks and evolutions are not among the groups below, because nearestGreyProducer runs
  // earlier and would already have answered with one.
  const Jellies grey = ofSide(weakest, Side::Grey);
  const Jellies blue = ofSide(weakest, Side::Blue);
  // Bosses belong to no group: when only they tie, none of them is chosen.
  const std::optional<int> target =
      nearestJelly(firstFilled({ofKind(grey, Kind::Magic), ofKind(grey, Kind::Guard), ofKind(blue, Kind::Barrack),
                                ofKind(blue, Kind::Evolution), ofKind(blue, Kind::Magic), ofKind(blue, Kind::Guard)}),
                   jelly);
  if (!target) {
    util::cclog(battle.services.console,
                "In Util: player should have been defeated, error at Func selectOutputTarget, pls check");
  }
  return target;
}

}  // namespace

Jellies firstFilled(std::initializer_list<Jellies> groups) {
  const auto* filled = std::ranges::find_if(groups, [](const Jellies& group) { return !group.empty(); });
  return filled == groups.end() ? Jellies{} : *filled;
}

std::optional<int> nearestJelly(const Jellies& candidates, const Jelly& to) {
  if (candidates.empty()) return std::nullopt;
  // Squared distances sort in the same order as real ones, so no root is needed.
  const auto distance = [&to](const Jelly* other) { return (other->position() - to.position()).lengthSquared(); };
  return std::ranges::min(candidates, {}, distance)->jellyIndex;
}

std::optional<int> selectRescueTarget(const GameBattleScene& battle, const Jelly& jelly) {
  const Side side = jelly.jellyColor;
  const Jellies needy = those(battle.all_JellyArray, [side](const Jelly& other) {
    // Weak means below 30 percent of the storage: with room for 50, a value of 14 is weak and 16
    // is not. Infection lifts only this test, so an infected jelly that has changed colour is
    // still needy.
    const bool isWeak = other.magicStatus != MagicStatus::Infected && other.value < 0.3 * other.stats.maxStorage;
    return other.belongTo == side && (other.jellyColor != side || isWeak);
  });
  // A lone needy jelly is returned whatever its kind. Among several, producers come before magic
  // jellies and those before guards, and distance decides only within the first filled group.
  if (needy.size() == 1) return needy.front()->jellyIndex;
  return nearestJelly(firstFilled({producers(needy), ofKind(needy, Kind::Magic), ofKind(needy, Kind::Guard)}), jelly);
}

std::optional<int> selectOutputTarget(const GameBattleScene& battle, const Jelly& jelly) {
  // The order is the priority: a later search runs only when the earlier ones found nothing.
  for (const auto search : {selectRescueTarget, nearestGreyProducer, weakGuard, weakestPrey}) {
    if (const std::optional<int> target = search(battle, jelly)) return target;
  }
  return std::nullopt;
}

std::optional<int> firstChargingPlayerMagic(const GameBattleScene& battle) {
  for (const Jelly* jelly : battle.all_JellyArray) {
    if (jelly->isBlue() && !jelly->charge.isIdle()) return jelly->jellyIndex;
  }
  return std::nullopt;
}

}  // namespace wobble
