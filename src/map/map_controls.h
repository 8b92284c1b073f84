#pragma once

#include <functional>

#include "boxes/total_box.h"

namespace wobble {

// The map's fixed buttons and counters, and the boxes that they open.
class MapControls {
 public:
  MapControls(Services& services, Node& map);

  // Keeps the sign-in badge and the counters current.
  void update();
  // As the panel's button does.
  void openPanel(TotalBox::Kind kind);

  // The pre-battle box hides the gold button and its label while it is up.
  static void showGoldCounter(const Node& map, bool shown);

 private:
  using BoxMaker = std::function<std::unique_ptr<Box>(Services&)>;

  void addSideMenu();
  void addHudMenu();
  MenuItem& addPanelButton(Menu& menu, const std::string& picture, Placement placement, TotalBox::Kind kind);
  MenuItem& addBoxButton(Menu& menu, const std::string& picture, Placement placement, BoxMaker makeBox);
  Vec2 belowTop(double x, double distance) const { return {x, services_.res.screenHeight - distance}; }

  Services& services_;
  Node& map_;
  TotalBox panels_{services_};
  Label& energyLabel_;
  Label& goldLabel_;
  Label& countdownLabel_;
  Handle<Sprite> signInBadge_;
};

}  // namespace wobble
