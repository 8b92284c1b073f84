#pragma once

#include <array>
#include <functional>
#include <vector>

#include "engine/layout_reader.h"
#include "frame/ui_kit.h"

namespace wobble {

// The player's progress on the map: the trail, the level icons with their stars, the ring and the boss clouds.
class LevelRoad {
 public:
  LevelRoad(const Services& services, Node& container, const std::function<void(int level)>& onTap);

  // After a battle. Of the levels it renews only the current one and the one before.
  void refresh();
  // Whether the icons take taps.
  void setEnabled(bool enabled) { menu_.setEnabled(enabled); }

 private:
  int currentLevel() const { return services_.infoSours.current_level; }
  void addIcon(int level, const std::function<void(int level)>& onTap);
  void dressIcon(int level);
  void showStars(int level);
  void showTrail(int level, bool reached);
  void markCurrentLevel();
  void placeClouds();

  const Services& services_;
  Node& container_;
  LayoutNode& trail_;
  Sprite& ring_;
  Menu& menu_;
  std::array<std::vector<Handle<Node>>, levelsCount> stars_;
  std::vector<Handle<Node>> clouds_;
};

}  // namespace wobble
