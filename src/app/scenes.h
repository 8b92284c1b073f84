#pragma once

#include <memory>

#include "battle/battle_state.h"
#include "frame/ui_kit.h"

namespace wobble {

class levAllLayer;

enum class SceneKind { Logo, Start, Map, Battle };

// Builds the game's four scenes and leads from one to the next.
class Scenes : public SceneNavigation {
 public:
  Scenes(Services& services, BattleState& battle) : services_(services), battle_(battle) {}

  void showLogo();
  void loginEntry() override;
  void mapEntry(MapEntry mode) override;
  void GameBattleScene() override;

  SceneKind running() const;
  // Empty until the start screen has been left.
  const Handle<levAllLayer>& map() const { return map_; }

 private:
  std::unique_ptr<Scene> makeScene(SceneKind kind) const;
  void enterMap();
  void returnToMap();

  Services& services_;
  BattleState& battle_;
  Handle<levAllLayer> map_;
};

}  // namespace wobble
