#pragma once

#include <cstdint>

#include "bots/battle_view.h"

namespace wobble::bots {

// A set of jellies, a bit for each index.
using JellySet = uint32_t;
constexpr size_t kMostKnownJellies = 32;

// The way from one jelly to another, marked off in equal paces.
struct Route {
  static constexpr double kPace = 10;

  struct Mark {
    Vec2 point;
    JellySet inRangeOf;  // Those that could hit a ball here if they were guards or bosses.
  };

  // How far along it the point lies; nothing when the point is off it.
  std::optional<double> progressAt(Vec2 point) const;
  const Mark& markAt(double progress) const { return marks[static_cast<size_t>(progress / kPace)]; }

  double length = 0;
  Vec2 end;
  std::vector<Mark> marks;
};

// What a player learns from looking at the field: the route between every two jellies.
class Routes {
 public:
  // Redraws the routes of the jellies that have evolved.
  void update(const BattleView& view);
  const Route& between(int from, int to) const { return routes_[from * kinds_.size() + to]; }

 private:
  std::vector<std::optional<Kind>> kinds_;
  std::vector<Route> routes_;
};

}  // namespace wobble::bots
