// What a slow cycle does to a jelly's force.

#include <algorithm>

#include "battle/depths.h"
#include "battle/game_battle_scene.h"

namespace wobble {
namespace {

// Two times in three a drop hops off the jelly's shoulder.
void spill(const Jelly& jelly, Node& layer, Random& random) {
  const int drop = random.pick(3);
  if (drop == 3) return;
  const Vec2 from = jelly.place + jelly.size().centre() + (drop == 1 ? Vec2{8, -11} : Vec2{10, -15});
  const std::string picture = REPATHXG + "spill_" + digitsOf(jelly.jellyColor) + std::to_string(drop) + ".png";
  layer.add<Sprite>({.at = from, .depth = depth::kGround}, picture)
      .runAction(sequence(curveTo(0.3, from, from + Vec2{15, 30}, from + Vec2{30, 15}), removeSelf()));
}

}  // namespace

void GameBattleScene::updateJellyPower1s(Jelly& jelly) {
  const double capacity = jelly.stats.maxStorage;
  if (jelly.magicStatus != MagicStatus::Normal) {
    if (jelly.magicStatus == MagicStatus::Infected && jelly.value > 0) drain(jelly);
  } else if (jelly.stats.productivity > 0 && jelly.value < capacity) {
    const double before = jelly.value;
    jelly.value = std::min(capacity, before + productionOf(jelly));
    if (jelly.isBlue()) state.all_productConsume += jelly.value - before;
    jelly.redrawFill();
  } else if (std::floor(jelly.value) > capacity) {
    drain(jelly);
  }
}

// The point goes with the next frame, so a jelly that sends in this one saves it.
void GameBattleScene::drain(Jelly& jelly) {
  spill(jelly, *layer_, services.random);
  jelly.runAction(call([&jelly, infected = jelly.magicStatus == MagicStatus::Infected] {
    jelly.value = jelly.value - 1 < 1 ? 0 : jelly.value - 1;
    jelly.redrawFill();
    if (infected) cancelUnpaidCharge(jelly);
  }));
}

}  // namespace wobble
