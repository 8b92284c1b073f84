#pragma once

#include <memory>

#include "frame/ui_kit.h"

namespace wobble {

enum class SceneKind { Logo, Start, Map, Battle };

// Builds the game's four scenes and leads from one to the next.
class Scenes : public SceneNavigation {
 public:
  explicit Scenes(Services& services) : services_(services) {}

  void showLogo();
  void loginEntry() override;
  void mapEntry(MapEntry mode) override;
  void GameBattleScene() override;

  SceneKind running() const;

 private:
  std::unique_ptr<Scene> makeScene(SceneKind kind) const;
  void enterMap();
  void returnToMap();

  Services& services_;
};

}  // namespace wobble
