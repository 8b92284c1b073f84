/*
 * Runs the game without a window, one step at a time, on a host that outlives each launch. A
 * restart therefore replaces the launch while the host's files and clock carry on.
 */
#include "playtest/headless_game.h"

#include <stdexcept>

#include "playtest/camera.h"

namespace wobble {

HeadlessGame::HeadlessGame(HeadlessHost& host) : host_(host), launch_(std::make_unique<Launch>(host.platform)) {}

HeadlessGame::~HeadlessGame() = default;

void HeadlessGame::step(int64_t steps) {
  for (int64_t i = 0; i < steps; ++i) {
    // The host moves on first, so the game's step already sees the new moment.
    host_.step();
    main().step();
  }
}

void HeadlessGame::tap(engine::Vec2 point) {
  pointer().down(point);
  step();
  pointer().up(point);
}

void HeadlessGame::openMap() {
  while (scene() == SceneKind::Logo || director().isChangingScene()) step();
  if (scene() != SceneKind::Start) return;
  services().scene.mapEntry(MapEntry::FromStartScreen);
  step();
}

void HeadlessGame::enterLevel(int level) {
  // All refusals come before the first change, so a failed call leaves the game as it was.
  if (level < 1 || level > levelsCount) throw std::invalid_argument("there is no such level");
  if (scene() == SceneKind::Battle) throw std::invalid_argument("a battle is on already");
  if (services().infoSours.Energy < services().levels.all_levelMapData(level).energyCost()) {
    throw std::invalid_argument("too little energy");
  }
  openMap();
  // The level and its battle data must be in place before the scene is entered.
  services().handOver.all_playingLevel = level;
  services().stringsConst.initTaskStrings(level);
  main().battleState().loadBattleInfo(services().files, level);
  services().scene.GameBattleScene();
  while (director().isChangingScene()) step();
}

Bitmap HeadlessGame::photograph() {
  // Made at the first picture, so runs without pictures need no renderer.
  if (!camera_) camera_ = std::make_unique<Camera>(host_);
  return camera_->photograph(director());
}

void HeadlessGame::restart(int64_t secondsLater) {
  close();
  launch_.reset();
  host_.audio = {};
  host_.clock.skip(secondsLater);
  launch_ = std::make_unique<Launch>(host_.platform);
}

}  // namespace wobble
