#pragma once

// How a computer jelly chooses whom to attack and whom to help. Each answer is a jelly's index.

#include <optional>
#include <vector>

#include "battle/game_battle_scene.h"

namespace wobble {

using Jellies = std::vector<Jelly*>;

template <class Test>
Jellies those(const Jellies& jellies, Test test) {
  Jellies found;
  for (Jelly* jelly : jellies) {
    if (test(*jelly)) found.push_back(jelly);
  }
  return found;
}

inline Jellies ofKind(const Jellies& jellies, Kind kind) {
  return those(jellies, [kind](const Jelly& jelly) { return jelly.jellyType == kind; });
}

inline Jellies ofSide(const Jellies& jellies, Side side) {
  return those(jellies, [side](const Jelly& jelly) { return jelly.jellyColor == side; });
}

inline Jellies producers(const Jellies& jellies) {
  return those(jellies, [](const Jelly& jelly) { return jelly.isProducer(); });
}

// The first group that has members.
Jellies firstFilled(std::initializer_list<Jellies> groups);
// The first of equally near ones.
std::optional<int> nearestJelly(const Jellies& candidates, const Jelly& to);

// A jelly that belongs to its side and is lost or weak; possibly the jelly itself.
std::optional<int> selectRescueTarget(const GameBattleScene& battle, const Jelly& jelly);
std::optional<int> selectOutputTarget(const GameBattleScene& battle, const Jelly& jelly);
// One that is charging or holds a charge.
std::optional<int> firstChargingPlayerMagic(const GameBattleScene& battle);

}  // namespace wobble
