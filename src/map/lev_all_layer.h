#pragma once

#include "battle/battle_state.h"
#include "engine/scroll_view.h"
#include "map/avatar.h"
#include "map/level_road.h"
#include "map/map_controls.h"
#include "map/twinkles.h"

namespace wobble {

// The world map. It is built once a launch; battles lie over it, and it is refreshed in place after each.
class levAllLayer : public Layer {
 public:
  static std::unique_ptr<levAllLayer> entry(Services& services, BattleState& battle) {
    return std::make_unique<levAllLayer>(services, battle);
  }

  levAllLayer(Services& services, BattleState& battle);

  // The battle is over: the map takes no touch until `listener` has run.
  void runOnec() { blockTouches(); }
  // Brings the map up to date and does what the box that ended the battle asked for.
  void listener();
  Avatar& userPic() const { return userPic_; }

 private:
  Node& levelsLayer() const { return view_.container(); }
  void scrollToCurrentLevel();
  void onScroll();
  void onLevelTap(int level);
  // The level's pre-battle box follows in the next step.
  void chooseLevel(int level);
  void makeWayForPreview(int level);
  void dropPreview();
  void update();
  void makeAutomaticOffers();

  void blockTouches();
  void bringAvatarToCurrentLevel();
  void walkToCurrentLevel();

  Services& services_;
  BattleState& battle_;
  ScrollView& view_;
  LevelRoad road_;
  Avatar& userPic_;
  Twinkles twinkles_;
  MapControls controls_;
  Handle<Layer> blocker_;
  int frame_ = 0;
};

}  // namespace wobble
