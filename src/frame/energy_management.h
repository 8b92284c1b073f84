#pragma once

#include <cstdint>

#include "engine/platform.h"
#include "frame/hand_over.h"
#include "frame/level_catalogue.h"
#include "frame/player_info_management.h"

namespace wobble {

// The meter that battles draw on and that time refills.
class EnergyManagement {
 public:
  // For one point: slow cycles of the tick while the game runs, seconds while it does not.
  static constexpr int all_intervalTime = 270;

  EnergyManagement(PlayerInfoManagement& playerInfo, const LevelCatalogue& levels, const HandOver& handOver,
                   const engine::Clock& clock)
      : playerInfo_(playerInfo), record_(playerInfo.infoSours), levels_(levels), handOver_(handOver), clock_(clock) {}

  // Credits the points earned since the last one, and doubles the cap for an owner of the gift pack.
  void initEnergyManagement();
  // One slow cycle of the tick.
  void step();
  // The same for a host that counts in the background: a full meter is not saved.
  void saveEnergyRemainTimeInBackground();

  // These three are about the level `all_playingLevel`.
  bool canAffordBattle() const { return record_.Energy >= battleCost(); }
  void enterBattle();
  void addEnergyAfterVictory();

  bool isFull() const { return record_.Energy >= all_theMaxRestoreEnergy; }

  Amount all_theMaxRestoreEnergy = kBaseEnergyCap;  // Time refills no further; rewards do.
  int64_t all_remainTime = all_intervalTime;        // Slow cycles until the next point.

 private:
  Amount battleCost() const { return levels_.all_levelMapData(handOver_.all_playingLevel).energyCost(); }

  PlayerInfoManagement& playerInfo_;
  PlayerRecord& record_;
  const LevelCatalogue& levels_;
  const HandOver& handOver_;
  const engine::Clock& clock_;
};

}  // namespace wobble
