// Levelling up and evolving.

#include <algorithm>

#include "battle/depths.h"
#include "battle/game_battle_scene.h"

namespace wobble {
namespace {

// While a paid growth is pending, a second one of either sort is refused, so that its squash
// cannot cut off the first.
bool mayGrow(const Jelly& jelly) {
  return jelly.magicStatus == MagicStatus::Normal && !jelly.isReplacementPending;
}

}  // namespace

bool GameBattleScene::updateJelly(Jelly& jelly) {
  if (!mayGrow(jelly) || !jelly.canLevelUp()) return false;
  director().pictures().addSheet(REPATHXG + "wing.plist", REPATHXG + "wing.png");
  auto& wings = layer_->add<Sprite>({.at = jelly.place, .depth = depth::kBehindJellies});
  wings.runAction(
      sequence(animate(util::createAnimationWithSingleFrameN(services, "wing", 0.1, 2, true)), removeSelf()));
  // The charge is copied as it stands now, for reachNextLevel to compare with the one it finds
  // after the squash.
  jelly.squashToGrow([this, &jelly, charge = jelly.charge] { reachNextLevel(jelly, charge); });

  const double price = levelUpPriceOf(jelly);
  if (jelly.isBlue()) state.all_updateConsume += price;
  // A remainder below 1 is dropped: 20.5 less a price of 20 leaves 0. A price above the force ends
  // at 0 too.
  jelly.value = jelly.value - price >= 1 ? jelly.value - price : 0;
  jelly.redrawFill();
  return true;
}

void GameBattleScene::reachNextLevel(Jelly& jelly, const Charge& chargeAtRequest) {
  services.music.soundUp();
  jelly.finishConversion();
  ++jelly.level;
  jelly.intervalTime = 0;
  // The same serial means the same charge, which is set back to where it stood at the request, so
  // the time of the squash does not count. A charge dropped or begun meanwhile has a new serial
  // and is left alone.
  if (jelly.charge.serial == chargeAtRequest.serial) jelly.charge = chargeAtRequest;
  renew(jelly);

  const LevelRecord& record = services.playingLevel();
  // Reaching level para2 fails the task. The last test asks whether there is a verdict, not which
  // one, so a task already achieved stays achieved.
  if (record.task_type == TaskType::LowBarracks && jelly.isBlue() && jelly.jellyType == Kind::Barrack &&
      jelly.level >= record.para2 && !state.all_taskAlreadyFailed) {
    state.all_taskAlreadyFailed = true;
    services.console.print("task4 ..... false");
  }
}

bool GameBattleScene::upgradeJelly(Jelly& jelly, Kind choice) {
  if (!mayGrow(jelly) || jelly.jellyType != Kind::Evolution) return false;
  services.music.soundLevel();
  jelly.squashToGrow([this, &jelly, choice] { evolve(jelly, choice); });
  jelly.value = std::max(0.0, jelly.value - evolutionCost(choice));
  jelly.redrawFill();
  return true;
}

void GameBattleScene::evolve(Jelly& jelly, Kind kind) {
  jelly.finishConversion();
  // Read before renew swaps the picture. If the new one is 10 higher, the centre moves up by 5.
  const double oldHeight = jelly.size().height;
  jelly.jellyType = kind;
  jelly.maxLevel = std::min(jelly.maxLevel, topLevelOf(kind));
  renew(jelly);
  jelly.place.y += (jelly.size().height - oldHeight) / 2;  // Its feet stay where they were.
  if (kind == Kind::Guard) {
    // Each guard may be listed only once, because GlobalTick adds to intervalTime for each entry.
    guardJellyIndexs.push_back(jelly.jellyIndex);
    showRange(jelly);
  }
}

// A jelly that has grown forgets what it was planning.
void GameBattleScene::renew(Jelly& jelly) const {
  jelly.requestPower.reset();
  jelly.needSkillType.reset();
  // Bosses have no eyes, so none may come this way.
  jelly.eyes()->restartIdling();
  refreshStats(jelly);
  jelly.redraw();
}

void GameBattleScene::showRange(const Jelly& guard) const {
  layer_->add<Sprite>({.at = guard.place, .depth = depth::kBehindJellies}, REPATHENTITY + "jelly/attackScope.png");
}

}  // namespace wobble
