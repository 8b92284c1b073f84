#pragma once

#include <cstdint>
#include <optional>

#include "battle/level_layout.h"
#include "engine/scene.h"

namespace wobble {

class GameBattleScene;

// What outlasts a battle's scene: the figures that the boxes show, and the counters that run on into the next battle.
struct BattleState {
  // Reads the level's layout file afresh and keeps it for the next battle to be set up from.
  const LevelLayout& loadBattleInfo(const engine::Files& files, int level) {
    return gameBattleInfoTable.emplace(readLevelLayout(files, level));
  }
  bool isRunning() const { return all_flag_Battling && !all_flag_pause; }

  engine::Handle<GameBattleScene> battle;  // Empty once its scene is gone.
  std::optional<LevelLayout> gameBattleInfoTable;

  bool all_flag_Battling = false;
  bool all_flag_pause = false;
  engine::PausedActions all_pauseActionSet;
  int all_duration = 0;  // The battle clock, in slow cycles.
  int all_starCount = 1;
  std::optional<bool> all_taskAlreadyFailed;  // Empty while the task is open, false once it is achieved.

  // The player's force: paid for levels, spent on attacks, and held at the start or produced since.
  double all_updateConsume = 0, all_attackConsume = 0, all_productConsume = 0;

  engine::Vec2 CurrentPropPos;  // The prop button that opened the prop box, which flies back there.
  int nextBadgeSlot = 0;
  std::optional<int64_t> lastBeatenTime;  // When a hit was last heard, in seconds since the epoch.
};

}  // namespace wobble
