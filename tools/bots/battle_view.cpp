/*
 * Copies what is visible in a running battle into plain values for a bot. `lookAt` walks the
 * jellies, balls and overlay nodes of the scene, and hidden nodes are left out. The result is a
 * snapshot except for `way`, which asks the battle anew at each call, so the view must not be used
 * after the battle is gone.
 */
#include "bots/battle_view.h"

#include <algorithm>

#include "battle/game_battle_scene.h"
#include "battle/tags.h"

namespace wobble::bots {
namespace {

SeenJelly see(const Jelly& jelly) {
  // Force loses its fraction. A remaining time of 2.4 seconds shows as 3, so 0 means that nothing
  // is charging.
  return {.place = jelly.place,
          .side = jelly.isDeath ? Side::Grey : jelly.jellyColor,
          .kind = jelly.jellyType,
          .level = jelly.level,
          .force = static_cast<int>(jelly.value),
          .status = jelly.magicStatus,
          .skill = jelly.charge.skill(),
          .secondsToReady = jelly.charge.isCharging() ? 1 + static_cast<int>(jelly.charge.gatherRemainTime) : 0,
          .hasStar = jelly.haveStar,
          .isDestroyed = jelly.isDeath};
}

// Null both for a missing node and for a hidden one, so callers need a single test.
const Node* shown(const Node& layer, int tag) {
  const Node* node = layer.childByTag(tag);
  return node != nullptr && node->isVisible() ? node : nullptr;
}

// The menu itself has to exist. Children that are not menu items are passed over, and of two
// buttons with one tag the later stays.
std::map<int, Vec2> usableButtons(const Node& layer) {
  std::map<int, Vec2> buttons;
  for (const auto& child : layer.childByTag(tag::kBattleMenu)->children()) {
    const auto* button = child->isVisible() ? dynamic_cast<const MenuItem*>(child.get()) : nullptr;
    if (button != nullptr && button->isEnabled()) buttons[button->tag()] = button->position();
  }
  return buttons;
}

}  // namespace

BattleView lookAt(const GameBattleScene& battle) {
  const LevelRecord& record = battle.services.playingLevel();
  const Node& layer = battle.layer();
  BattleView view{
      .level = battle.level(),
      .task = record.task_type,
      .para1 = record.para1,
      .para2 = record.para2,
      .clock = battle.state.all_duration,
      .way = [&battle](int from, int to) { return battle.wayBetween(battle.jelly(from), battle.jelly(to)); },
      .buttons = usableButtons(layer),
      .showsGuider = shown(layer, tag::kGuider) != nullptr};
  // Views keep the order of the battle's array, while the ring's tag is built from the jelly's own
  // index.
  for (const Jelly* jelly : battle.all_JellyArray) {
    view.jellies.push_back(see(*jelly));
    if (shown(layer, tag::kSenderRing + jelly->jellyIndex) != nullptr) view.showsSenderRing = true;
  }
  for (const JellyBall* ball : battle.all_BallArray) {
    view.balls.push_back({ball->color, static_cast<int>(ball->value), ball->fatherJellyIndex, ball->position()});
  }
  if (const Node* finger = shown(layer, tag::kGuideFinger)) view.finger = finger->position();
  return view;
}

}  // namespace wobble::bots
