#pragma once

#include <optional>
#include <set>

#include "boxes/box.h"

namespace wobble {

// The three panels that the map's side buttons open, and what they remember between openings. The map keeps one.
class TotalBox {
 public:
  enum class Kind { Qiandao, Shop, Libao };  // The sign-in calendar, the wardrobe and the gift pack.

  explicit TotalBox(Services& services) : services_(services) {}

  // Hides the map's side menu, dims the map and grows the panel over it.
  void open(Node& map, Kind kind);
  std::unique_ptr<Box> entry(Kind kind);

 private:
  Services& services_;
  std::set<int> daysInFlight_;  // Claimed, but their rewards have not reached the counters yet.
  std::optional<Outfit> currentSelect;
};

}  // namespace wobble
