#pragma once

#include "engine/platform.h"
#include "frame/energy_management.h"
#include "frame/hand_over.h"
#include "frame/level_catalogue.h"
#include "frame/music.h"
#include "frame/player_info_management.h"
#include "frame/random.h"
#include "frame/res.h"
#include "frame/scene_navigation.h"
#include "frame/schedule.h"
#include "frame/strings_const.h"
#include "frame/translation.h"

namespace engine {
class Director;
}

namespace wobble {

// What every screen, box and battle is handed. All of it lives as long as the game does.
struct Services {
  void saveInfoSep() const { playerInfo.saveInfoSep(); }
  std::string TURN_Language(std::string_view chinese) const { return translation.TURN_Language(chinese); }
  // The catalogue's line for `all_playingLevel`.
  const LevelRecord& playingLevel() const { return levels.all_levelMapData(handOver.all_playingLevel); }

  engine::Director& director;
  const Res& res;
  PlayerRecord& infoSours;
  PlayerInfoManagement& playerInfo;
  EnergyManagement& energy;
  Music& music;
  Schedule& schedule;
  const Translation& translation;
  StringsConst& stringsConst;
  const LevelCatalogue& levels;
  HandOver& handOver;
  SceneNavigation& scene;
  Random& random;
  engine::Console& console;
  const engine::Clock& clock;
  const engine::Files& files;
  engine::CollisionUtil& pathFinder;
};

}  // namespace wobble
