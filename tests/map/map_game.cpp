/*
 * Sets up games that stand on the map and reads the map from what is on screen. A temporary
 * resource folder links to the real pictures and holds the test's own layouts; the game starts on
 * it and opens its map. The queries then identify icons, stars and the avatar by picture name and
 * by distance from an icon's centre, so they need the map scene to be running.
 */
#include "map/map_game.h"

#include <fmt/core.h>

#include <algorithm>
#include <fstream>

#include "map/lev_all_layer.h"
#include "map/map_picture.h"

namespace wobble {
namespace {

namespace fs = std::filesystem;

// Overrides whatever the test asked for in these fields, so that neither the sign-in nor the gift
// pack opens a box.
TestSetup undisturbed(TestSetup setup, const fs::path& resources) {
  setup.signedIn = true;
  setup.record.isBuyLibao = true;
  setup.resources = resources;
  return setup;
}

}  // namespace

std::string jellyEntry(const std::string& code, Vec2 place, int force) {
  return fmt::format(R"({{"code":"{}","pos":{{"x":{},"y":{}}},"startvalue":{},"belongTo":"2","maxlv":1}})", code,
                     place.x, place.y, force);
}

std::string easyWin() {
  return fmt::format("[{},{}]", jellyEntry("j115", kBlueJelly, 100), jellyEntry("j211", kRedJelly, 1));
}

std::string sureLoss() {
  return fmt::format("[{},{}]", jellyEntry("j111", kBlueJelly, 1), jellyEntry("j215", kRedJelly, 100));
}

OwnLayouts::OwnLayouts(const std::map<int, std::string>& layouts) {
  // This folder is a real one rather than a link, so layouts can be written into it without
  // touching the shared resources. A level that is not given has no layout file.
  fs::create_directory(resources.path() / "leveldata");
  for (const char* shared : {"res", "mapLine", "leveldata/levelMapData.txt", "leveldata/levelMapIconPos.txt"}) {
    fs::create_symlink(findResources() / shared, resources.path() / shared);
  }
  for (const auto& [level, layout] : layouts) std::ofstream(resources.path() / layoutFileName(level)) << layout;
}

// The layouts come first among the bases: their folder is filled before the game starts on it and
// removed only after the game is gone.
MapGame::MapGame(TestSetup setup, const std::map<int, std::string>& layouts)
    : OwnLayouts(layouts), TestGame(undisturbed(std::move(setup), resources.path())) {
  openMap();
}

Vec2 MapGame::iconCentre(int level) {
  return main().map()->userPic().parent()->toScreen().apply(iconPlace(services(), level));
}

std::string MapGame::iconOf(int level) {
  for (const ShownNode& shown : screenContents(director())) {
    if (shown.picture.starts_with("res/an/level_") && shown.box.contains(iconCentre(level))) {
      return fs::path(shown.picture).filename();
    }
  }
  return {};
}

int MapGame::starsOf(int level) {
  return static_cast<int>(std::ranges::count_if(pictures("starOnMap.png"), [&](const ShownNode& star) {
    return (star.box.centre() - iconCentre(level)).length() < 30;
  }));
}

int MapGame::avatarLevel() {
  const Vec2 avatar = picture("touxiangKuang.png").box.centre();
  for (int level = 1; level <= levelsCount; ++level) {
    // The avatar stands 76 units above the centre of its icon. While it walks between two icons no
    // level matches, and the result is 0.
    if ((avatar - iconCentre(level) - Vec2{0, 76}).length() < 1) return level;
  }
  return 0;
}

int MapGame::previewedLevel() {
  // The leading zero makes an empty screen read as 0 and does not alter a number: the digits 1 and
  // 0 give "010", so 10. Two boxes at once would run together into a wrong level.
  std::string digits = "0";
  for (const ShownNode& shown : screenContents(director())) {
    if (shown.picture.starts_with("res/fonts/b")) digits += fs::path(shown.picture).stem().string().back();
  }
  return std::stoi(digits);
}

void MapGame::preview(int level) {
  tap(iconCentre(level));
  wait(1.6);
}

void MapGame::startBattle() {
  tapPicture("greenBtnBgBig.png");
  wait(1.5);
}

}  // namespace wobble
