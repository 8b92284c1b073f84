#pragma once

#include <memory>

#include "app/main_game.h"
#include "battle/game_battle_scene.h"
#include "host/pointer.h"
#include "playtest/headless_host.h"

namespace wobble {

class Camera;

// The real game on a headless host. Time passes only in steps, and nothing is drawn until a photograph is asked for.
class HeadlessGame {
 public:
  // Launches the game, which shows its logo.
  explicit HeadlessGame(HeadlessHost& host);
  ~HeadlessGame();
  HeadlessGame(const HeadlessGame&) = delete;
  HeadlessGame& operator=(const HeadlessGame&) = delete;

  HeadlessHost& host() { return host_; }
  Main& main() { return launch_->main; }
  Services& services() { return main().services(); }
  engine::Director& director() { return main().director(); }
  SceneKind scene() { return main().sceneKind(); }
  // Null outside a battle.
  GameBattleScene* battle() { return main().battleState().battle.get(); }
  // Takes touch coordinates: design units from the lower left.
  Pointer& pointer() { return launch_->pointer; }

  void step(int64_t steps = 1);
  void tap(engine::Vec2 point);
  // Goes from the logo or the start screen straight to the map.
  void openMap();
  // Enters the level's battle, locked or not. Throws when a battle is on or the energy is too low.
  void enterLevel(int level);
  Bitmap photograph();

  // As the window's close button does.
  void close() { main().funcBack().getNotify(); }
  // Closes the game and launches it again that much later.
  void restart(int64_t secondsLater = 0);

 private:
  struct Launch {
    explicit Launch(const engine::Platform& platform) : main(platform) {}

    Main main;
    Pointer pointer{main.director()};
  };

  HeadlessHost& host_;
  std::unique_ptr<Launch> launch_;
  std::unique_ptr<Camera> camera_;
};

}  // namespace wobble
