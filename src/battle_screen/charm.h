#pragma once

// The armed charm: a touch aims it at a grey jelly, and lifting the finger wins that jelly over.

#include "battle_screen/screen_state.h"

namespace wobble::charm {

void aim(GameBattleScene& battle, Vec2 point);
void trackAim(GameBattleScene& battle, Vec2 point);
// Without an aim the charm stays armed.
void convertAimed(GameBattleScene& battle);
// Puts an armed charm back into the stock.
void giveBack(GameBattleScene& battle);

}  // namespace wobble::charm
