/*
 * Turns the paths that the view gives between jellies into routes with a mark at each pace, and
 * finds how far along a route a point lies. Routes::update has markOff lay the marks, and markOff
 * asks shootersOver which jellies could hit a ball at each of them. Update has to see the view
 * before between is asked about its jellies, since the table is laid out by their count.
 */
#include "bots/routes.h"

#include <algorithm>
#include <limits>
#include <stdexcept>

#include "battle/jelly_stats.h"

namespace wobble::bots {
namespace {

// A shot at a ball that is about to arrive or to leave the range comes too late.
JellySet shootersOver(Vec2 point, Vec2 onward, const std::vector<SeenJelly>& jellies) {
  constexpr double kTooNear = 28;
  JellySet shooters = 0;
  for (size_t i = 0; i < jellies.size(); ++i) {
    const SeenJelly& jelly = jellies[i];
    const double range = statsOf(jelly.isBoss() ? jelly.kind : Kind::Guard, 1).attackScope;
    const double distance = (point - jelly.place).length();
    // The bit for jelly i needs i below 32, which update has checked.
    if (distance > kTooNear && distance < range && (onward - jelly.place).length() < range) shooters |= 1U << i;
  }
  return shooters;
}

Route markOff(const std::vector<Vec2>& way, const std::vector<SeenJelly>& jellies) {
  constexpr size_t kPacesOfAShot = 4;
  if (way.empty()) throw std::runtime_error("there is no way between two of the jellies");
  Route route{.end = way.back()};
  for (size_t i = 1; i < way.size(); ++i) {
    const Vec2 leg = way[i] - way[i - 1];
    const double start = route.length;
    route.length += leg.length();
    // Marks lie at whole multiples of kPace, short of the length: a way of 25 gets them at 0, 10
    // and 20. A leg of no length adds none, so nothing is divided by zero.
    for (double at = 0; (at = Route::kPace * static_cast<double>(route.marks.size())) < route.length;) {
      route.marks.push_back({way[i - 1] + leg * ((at - start) / leg.length())});
    }
  }
  for (size_t i = 0; i < route.marks.size(); ++i) {
    const Vec2 onward = route.marks[std::min(i + kPacesOfAShot, route.marks.size() - 1)].point;
    route.marks[i].inRangeOf = shootersOver(route.marks[i].point, onward, jellies);
  }
  return route;
}

}  // namespace

std::optional<double> Route::progressAt(Vec2 point) const {
  constexpr double kByEye = 12;
  const auto distance = [point](const Mark& mark) { return (mark.point - point).lengthSquared(); };
  const auto nearest = std::ranges::min_element(marks, {}, distance);
  // A route never filled in has no marks and so holds no point. The end of a route may lie a full
  // pace of 10 beyond the last mark, which 12 still covers.
  if (nearest == marks.end() || distance(*nearest) > kByEye * kByEye) return std::nullopt;
  return kPace * static_cast<double>(nearest - marks.begin());
}

void Routes::update(const BattleView& view) {
  const int count = static_cast<int>(view.jellies.size());
  if (view.jellies.size() > kMostKnownJellies) throw std::runtime_error("too many jellies for a bot");
  kinds_.resize(count);
  routes_.resize(kinds_.size() * kinds_.size());
  // An empty entry differs from every kind, so the first update counts each jelly as new.
  const auto isNew = [&](int index) { return kinds_[index] != view.jellies[index].kind; };
  for (int from = 0; from < count; ++from) {
    for (int to = 0; to < count; ++to) {
      const bool standsStill = !view.jellies[from].isDestroyed && !view.jellies[to].isDestroyed;
      if (from == to || !standsStill || !(isNew(from) || isNew(to))) continue;
      routes_[from * count + to] = markOff(view.way(from, to), view.jellies);
    }
  }
  // Left until the loops are done, because isNew is asked about both ends of each pair.
  for (int index = 0; index < count; ++index) kinds_[index] = view.jellies[index].kind;
}

}  // namespace wobble::bots
