#pragma once

// The two questions that open over the pause box before its battle is left.

#include "battle/battle_state.h"
#include "boxes/box.h"

namespace wobble {

// Leads back to the map.
namespace ExitBattleConfirmBox {
std::unique_ptr<Box> entry(Services& services, BattleState& battle);
}

// Leads back to the same level's pre-battle box.
namespace RestartConfirmBox {
std::unique_ptr<Box> entry(Services& services, BattleState& battle);
}

}  // namespace wobble
