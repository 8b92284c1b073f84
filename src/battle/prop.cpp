/*
 * Runs the player's props during a battle. A button press pays from the stock and `take` starts a
 * prop without paying, but both end in `use`, which shows a badge, sets the time and refreshes the
 * stats of all jellies; `countDown` leads to `cancle`, which undoes this. A timed prop is running
 * exactly while its `remainTime` holds a value, zero included, and counting, boosting and badge
 * places all go by that.
 */
#include "battle/prop.h"

#include <algorithm>

#include "battle/depths.h"
#include "battle/game_battle_scene.h"
#include "battle/tags.h"

namespace wobble {
namespace {

// There are just two badge slots, 0 and 1, so raising this alone would leave a third badge without
// a place.
constexpr int kMostRunningProps = 2;

// Which of the two running props makes room for a third when they have the same time left.
constexpr PropKind loserOfTie(PropKind newcomer, PickUp how) {
  // Must never name the newcomer itself, which isn't running and so has no badge to take away.
  if (newcomer != PropKind::Strengthen) return PropKind::Strengthen;
  return how == PickUp::ByCharm ? PropKind::GrowthSubstance : PropKind::SpeedUp;
}

}  // namespace

void Prop::timedPropFunc(PropKind prop, const MenuItem& button) {
  Services& services = battle_.services;
  services.music.soundButtons();
  Amount& stock = services.infoSours.stock(prop);
  // Checked first, so with an empty stock the box opens even while the prop is still running.
  if (stock <= 0) {
    offerMore(prop, button);
  } else if (remainTime(prop)) {
    shakeBadge(prop);
  } else if (all_usingPropCount() < kMostRunningProps) {
    // `stock` refers into the player's record, so the lower count is what gets saved.
    --stock;
    services.saveInfoSep();
    use(prop);
  } else {
    // Nothing is paid. Props that aren't running have no badge, and `shakeBadge` passes over them.
    for (const PropKind other : kTimedProps) shakeBadge(other);
  }
}

void Prop::meihuoFunc(const MenuItem& button) {
  Services& services = battle_.services;
  services.music.soundButtons();
  PlayerRecord& record = services.infoSours;
  if (record.meihuoCount <= 0) {
    offerMore(PropKind::Meihuo, button);
  } else if (!all_flag_usingMeihuo) {
    --record.meihuoCount;
    record.meihuoTestCount = 0;
    services.saveInfoSep();
    all_flag_usingMeihuo = true;
  }
}

void Prop::offerMore(PropKind prop, const MenuItem& button) {
  battle_.state.CurrentPropPos = button.position();
  battle_.screen().openPropBox(prop);
}

void Prop::take(PropKind prop, PickUp how) {
  if (remainTime(prop)) {
    // A running prop only gets its full time back; its badge and boost are already in place.
    rowOf(timed_, prop).remainTime = propDuration;
    return;
  }
  if (all_usingPropCount() == kMostRunningProps) {
    PropKind shortest = loserOfTie(prop, how);
    for (const PropKind other : kTimedProps) {
      // With 12 and 7 left, the 7 goes; on a tie the strict comparison keeps `loserOfTie`'s
      // choice. The newcomer must be left out, because its empty time compares as less than any
      // number.
      if (other != prop && remainTime(other) < remainTime(shortest)) shortest = other;
    }
    // Has to come before `use`, which needs the freed badge slot.
    cancle(shortest);
  }
  use(prop);
}

void Prop::countDown() {
  for (const PropKind prop : kTimedProps) {
    Timed& timed = rowOf(timed_, prop);
    if (!timed.remainTime) continue;
    // A prop outlives the call that shows 0: from 2 the label goes to 1, then 0, and the third
    // call ends it.
    if (*timed.remainTime > 0) {
      timed.label->setText(std::to_string(--*timed.remainTime));
    } else {
      cancle(prop);
    }
  }
}

int Prop::all_usingPropCount() const {
  return static_cast<int>(
      std::ranges::count_if(timed_, [](const Timed& timed) { return timed.remainTime.has_value(); }));
}

std::optional<PropKind> Prop::leading() const {
  // An empty time is less than any number, so the result is without time only when nothing is
  // running.
  const PropKind longest =
      *std::ranges::max_element(kTimedProps, {}, [this](PropKind prop) { return remainTime(prop); });
  return remainTime(longest) ? std::optional(longest) : std::nullopt;
}

// Adds to the numbers it is given, and two running props add up; calling it twice on the same
// stats would count them double.
void Prop::boost(JellyStats& stats) const {
  for (const PropKind prop : kTimedProps) {
    if (!remainTime(prop)) continue;
    const PropEntry& entry = rowOf(all_table_Props, prop);
    stats.speed += entry.speed;
    stats.productivity += entry.productivity;
    stats.defensivePower += entry.defensivePower;
  }
}

void Prop::use(PropKind prop) {
  // The badge comes before the time: once the time is set, `takeBadgeSlot` would count this prop's
  // own old slot as taken.
  showBadge(prop);
  rowOf(timed_, prop).remainTime = propDuration;
  for (Jelly* jelly : battle_.all_JellyArray) battle_.refreshStats(*jelly);
}

// Only for a running prop, as the badge is used unchecked. The entry is cleared before the stats
// are refreshed, so that the prop no longer counts.
void Prop::cancle(PropKind prop) {
  Timed& timed = rowOf(timed_, prop);
  timed.badge->stopAllActions();
  util::sheetShiftOut(battle_.services, *timed.badge, AfterSlide::Remove);
  timed = {};
  for (Jelly* jelly : battle_.all_JellyArray) battle_.refreshStats(*jelly);
}

// The two slots take turns, but a running prop's badge is never covered.
int Prop::takeBadgeSlot() {
  int slot = battle_.state.nextBadgeSlot;
  // If slot 0 is next but still in use, the badge gets 1 and 0 stays next. One slot is always free
  // here, since at most one other prop is running.
  if (std::ranges::any_of(timed_, [slot](const Timed& timed) { return timed.remainTime && timed.slot == slot; })) {
    slot = 1 - slot;
  }
  battle_.state.nextBadgeSlot = 1 - slot;
  return slot;
}

Vec2 Prop::badgePlace(int slot) const {
  const Res& res = battle_.services.res;
  return res.origin + Vec2{res.screenWidth / 2 + 264 + 120 * slot, res.screenHeight - 30};
}

void Prop::showBadge(PropKind prop) {
  Timed& timed = rowOf(timed_, prop);
  timed.slot = takeBadgeSlot();
  const Vec2 place = badgePlace(timed.slot);
  const Res& res = battle_.services.res;
  // Starts above the screen's top edge, from where it slides down to its place.
  timed.badge = battle_.layer().add<Sheet>({.at = {place.x, res.screenHeight + 30 + res.DistanceY},
                                            .depth = depth::kOverMenu,
                                            .tag = tag::kFirstPropBadge + static_cast<int>(prop),
                                            .scale = 1.2},
                                           REPATHBJ + rowOf(all_table_Props, prop).badge);
  timed.label =
      timed.badge->add<Label>({.at = {65, 26}, .tag = kCaptionTag}, std::to_string(propDuration), gameFont(24));
  util::sheetShiftIn(battle_.services, *timed.badge, place.y);
}

void Prop::shakeBadge(PropKind prop) const {
  const Timed& timed = rowOf(timed_, prop);
  if (!timed.badge) return;
  const Res& res = battle_.services.res;
  timed.badge->stopAllActions();
  // A shake cut short may have left the badge up to 10 units to the right, so each new one starts
  // from the proper place.
  timed.badge->setPosition(badgePlace(timed.slot) + Vec2{0, res.origin.y + res.DistanceY});
  timed.badge->runAction(repeat(3, sequence(moveBy(0.05, {10, 0}), moveBy(0.05, {-10, 0}))));
}

}  // namespace wobble
