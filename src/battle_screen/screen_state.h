#pragma once

#include <algorithm>
#include <optional>
#include <vector>

#include "battle/game_battle_scene.h"

namespace wobble {

// What the parts of the battle screen share during one battle.
struct BattleScreenState {
  bool isChosen(const Jelly& jelly) const {
    return selectedSenders && std::ranges::find(*selectedSenders, jelly.jellyIndex) != selectedSenders->end();
  }
  std::optional<int> soleSender() const {
    return selectedSenders && selectedSenders->size() == 1 ? std::optional(selectedSenders->front()) : std::nullopt;
  }

  // The edges of the screen in the layer's space, which on a narrow frame lie beyond the battlefield's.
  double left() const { return services.res.origin.x - services.res.DistanceX; }
  double right() const { return services.res.origin.x + services.res.screenWidth + services.res.DistanceX; }
  double bottom() const { return services.res.origin.y - services.res.DistanceY; }
  double top() const { return services.res.origin.y + services.res.screenHeight + services.res.DistanceY; }
  // The plate of the level number and the clock, in the top left corner.
  Rect clockPlate() const { return {left() + 98, top() - 107, 140, 107}; }

  Services& services;
  BattleState& state;
  GameBattleScene& battle;
  Node& layer;
  Menu& battleMenu;

  std::optional<std::vector<int>> selectedSenders;  // An empty list still counts as a choice.
  std::optional<int> selectedReceiver;
  std::optional<int> inspectedJelly;  // Shown in the attribute panel while no single sender is.
};

// Whether a touch at a point of the layer reaches the jelly.
inline bool hitJelly(const Jelly& jelly, Vec2 point) {
  constexpr double kTapReach = 75;
  return !jelly.isDeath && (point - jelly.place).lengthSquared() < kTapReach * kTapReach;
}

}  // namespace wobble
