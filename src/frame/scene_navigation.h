#pragma once

namespace wobble {

enum class MapEntry { FromStartScreen, FromBattle };

// Changes scenes on behalf of screens that do not know each other. A change shows from the next step on.
class SceneNavigation {
 public:
  virtual ~SceneNavigation() = default;
  // Replaces the logo by the start screen.
  virtual void loginEntry() = 0;
  // Builds the map, or leaves the battle that lies over it.
  virtual void mapEntry(MapEntry mode) = 0;
  // Charges the energy for `all_playingLevel` and pushes its battle over the map.
  virtual void GameBattleScene() = 0;
};

}  // namespace wobble
