#pragma once

#include "battle/game_battle_scene.h"

namespace wobble {

// Both once a frame.
void moveShots(GameBattleScene& battle);
// Returns whether anyone fired.
bool fireGuards(GameBattleScene& battle);

}  // namespace wobble
