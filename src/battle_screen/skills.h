#pragma once

#include "battle/game_battle_scene.h"

namespace wobble {

// Spends the caster's charge with sound and fireworks. The skill takes effect if the caster holds its full cost.
void castSkill(GameBattleScene& battle, Skill skill, Jelly& caster, Jelly& target);

}  // namespace wobble
