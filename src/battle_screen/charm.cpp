/*
 * Keeps the charm's state in battle.prop as two values: a flag for an armed charm and the index of
 * the aimed jelly. Converting clears both, and a refund needs the flag, so a charm that has been
 * used cannot go back into the stock.
 */
#include "battle_screen/charm.h"

#include <utility>

namespace wobble::charm {
namespace {

constexpr double kRedrawDelay = 0.1;

void charmConvert(GameBattleScene& battle, Jelly& jelly) {
  jelly.magicStatus = MagicStatus::Normal;
  jelly.redraw();
  battle.takeSpoils(jelly, PickUp::ByCharm);
}

}  // namespace

void aim(GameBattleScene& battle, Vec2 point) {
  const auto& jellies = battle.all_JellyArray;
  const auto hit =
      std::ranges::find_if(jellies, [point](Jelly* jelly) { return jelly->isGrey() && hitJelly(*jelly, point); });
  battle.prop.all_meihuoJellyIndex = hit == jellies.end() ? std::nullopt : std::optional((*hit)->jellyIndex);
}

void trackAim(GameBattleScene& battle, Vec2 point) {
  std::optional<int>& aimed = battle.prop.all_meihuoJellyIndex;
  for (const Jelly* jelly : battle.all_JellyArray) {
    if (hitJelly(*jelly, point)) {
      if (jelly->isGrey()) aimed = jelly->jellyIndex;
      return;
    }
    if (aimed == jelly->jellyIndex) {
      aimed.reset();
      return;
    }
  }
}

void convertAimed(GameBattleScene& battle) {
  // The aim is read and cleared in one step, so a second call finds nothing to convert.
  const std::optional<int> aimed = std::exchange(battle.prop.all_meihuoJellyIndex, std::nullopt);
  if (!aimed) return;
  battle.prop.all_flag_usingMeihuo = false;
  Jelly& jelly = battle.jelly(*aimed);
  battle.changeSide(jelly, Side::Blue);
  // The side has changed by now, while the redraw and the spoils wait. The callback holds
  // references, so the battle and the jelly must outlive the delay.
  jelly.convertAfter(kRedrawDelay, [&battle, &jelly] { charmConvert(battle, jelly); });
}

void giveBack(GameBattleScene& battle) {
  // The frame loop calls this in every frame without a grey jelly; dropping the flag with the test
  // makes the refund happen once.
  if (!std::exchange(battle.prop.all_flag_usingMeihuo, false)) return;
  battle.prop.all_meihuoJellyIndex.reset();
  ++battle.services.infoSours.meihuoCount;
  battle.services.saveInfoSep();
}

}  // namespace wobble::charm
