#pragma once

#include "battle/game_battle_scene.h"

namespace wobble {

// Who holds what in one frame. A destroyed boss counts for nobody, and a frozen jelly as grey.
struct FrameCensus {
  explicit FrameCensus(const GameBattleScene& battle);

  bool isWon() const { return enemyCount == 0 && all_enemyRemainPower == 0; }
  bool isLost() const { return blueCount == 0 && all_playerRemainPower == 0; }

  int blueCount = 0, greyCount = 0, enemyCount = 0;
  int blueKindCount = 0, enemyKindCount = 0;  // Of the kind that the level's task names.
  bool holdsGuardOrMagic = false;
  double all_playerRemainPower = 0, all_enemyRemainPower = 0;  // In jellies and in balls.
};

// Fails the tasks that limit what may stand on the field.
void watchTask(GameBattleScene& battle, const FrameCensus& census);

}  // namespace wobble
