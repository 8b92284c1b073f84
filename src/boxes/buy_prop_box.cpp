/*
 * Holds the battle still while the player is offered a prop, and lets it run on once the box has
 * shrunk back into the prop button. Confirming and closing share that way out; confirming first
 * adds the prop and some gold to the player's record and schedules a save.
 */
#include "boxes/buy_prop_box.h"

#include "boxes/battle_box.h"

namespace wobble {
namespace {

constexpr Amount kPropsGranted = 2;
constexpr Amount kGoldGranted = 200;

}  // namespace

void BuyPropBox::open(Services& services, BattleState& battle, Node& battleLayer, PropKind prop, Vec2 buttonPlace) {
  // Kept in the battle state because close() needs the place again, long after this call has
  // returned.
  battle.CurrentPropPos = buttonPlace;
  openOver(battleLayer, entry(services, battle, prop)).growFrom(buttonPlace + kBoxRaise, kSmallScale, kBoxRaise);
  hideOpenerButtons(battleLayer);
}

std::unique_ptr<Box> BuyPropBox::entry(Services& services, BattleState& battle, PropKind prop) {
  pauseBattle(services, battle);
  return std::make_unique<BuyPropBox>(services, battle, prop);
}

BuyPropBox::BuyPropBox(Services& services, BattleState& battle, PropKind prop) : OfferBox(services), battle_(battle) {
  addOffer(
      propName(prop), [this, prop] { grant(prop); }, [this] { close(); });
}

void BuyPropBox::grant(PropKind prop) {
  services_.music.soundButtons();
  services_.infoSours.stock(prop) += kPropsGranted;
  services_.infoSours.goldCount += kGoldGranted;
  saveData();
}

void BuyPropBox::saveData() {
  saveSoon();
  services_.music.soundButtons();
  close();
}

void BuyPropBox::close() {
  closeInto(battle_.CurrentPropPos, kSmallScale, [this] { resumeBattle(services_, battle_); });
}

}  // namespace wobble
