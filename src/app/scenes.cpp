/*
 * Builds the logo, start, map and battle scenes and moves the director between them. Start and map
 * each replace the scene before them, while a battle is pushed on top of the map, so that popping
 * it brings the same map back. Each scene carries its SceneKind as its tag, and running() relies
 * on that.
 */
#include "app/scenes.h"

#include "battle_screen/game_battle_layer.h"
#include "map/lev_all_layer.h"
#include "map/login_page.h"

namespace wobble {
namespace {

constexpr double kMoveInSeconds = 0.2;
constexpr double kRefreshDelay = 0.1;
constexpr int kMapLayerTag = 1;

}  // namespace

void Scenes::showLogo() {
  auto scene = makeScene(SceneKind::Logo);
  auto& layer = scene->add<Layer>({.at = services_.res.origin});
  layer.add<Sprite>({.at = services_.res.screenCentre()}, REPATHBJ + "LOGO.jpg");
  services_.director.runWithScene(std::move(scene));
}

void Scenes::loginEntry() {
  auto scene = makeScene(SceneKind::Start);
  scene->addChild(LoginPage::entry(services_));
  services_.director.replaceScene(std::move(scene));
}

void Scenes::mapEntry(MapEntry mode) {
  if (mode == MapEntry::FromStartScreen) {
    enterMap();
  } else {
    returnToMap();
  }
}

void Scenes::GameBattleScene() {
  auto scene = GameBattleLayer::entry(services_, battle_);
  // This scene does not come from makeScene, so it has to be tagged here for running() to
  // recognise it.
  scene->setTag(static_cast<int>(SceneKind::Battle));
  services_.energy.enterBattle();
  battle_.all_flag_Battling = true;
  services_.director.pushScene(std::move(scene), kMoveInSeconds);
}

SceneKind Scenes::running() const {
  return static_cast<SceneKind>(services_.director.runningScene().tag());
}

std::unique_ptr<Scene> Scenes::makeScene(SceneKind kind) const {
  auto scene = std::make_unique<Scene>(services_.director);
  scene->setTag(static_cast<int>(kind));
  return scene;
}

void Scenes::enterMap() {
  if (map_) return;  // A tool has skipped the loading picture.
  auto scene = makeScene(SceneKind::Map);
  // The handle is kept now because the scene is moved into the director on the next line.
  // Returning from a battle uses it.
  map_ = scene->addChild(levAllLayer::entry(services_, battle_), 0, kMapLayerTag);
  services_.director.replaceScene(std::move(scene));
}

// Expects a battle on top of the map: it pops that scene and then wakes the map beneath, whose
// listener() follows a tenth of a second later.
void Scenes::returnToMap() {
  services_.console.print("回到之前场景");
  services_.director.popScene();
  map_->runOnec();
  services_.schedule.delayRun(kRefreshDelay, [this] { map_->listener(); });
  // The record is saved here only if a lent charm had to be taken back.
  if (services_.infoSours.meihuoTestCount > 0) {
    services_.playerInfo.takeBackLentCharm();
    services_.saveInfoSep();
  }
}

}  // namespace wobble
