#include "monkey/sensible_player.h"

#include <fmt/core.h>

#include <algorithm>

#include "bots/naive_bot.h"
#include "monkey/sight.h"

namespace wobble::monkey {
namespace {

constexpr int kStepsToLook = 70;  // Long enough for a box to arrive with its buttons.
constexpr int kMostLooks = 30;
constexpr int kLongestLesson = 240;  // In beats.

// Looks again and again until `isThere`, and in between taps the first of the wanted buttons that is on offer.
void findWay(Hand& hand, const char* goal, const std::function<bool(const Sight&)>& isThere,
             std::initializer_list<const char*> wanted) {
  for (int look = 0; look < kMostLooks; ++look) {
    hand.wait(kStepsToLook);
    const Sight sight(hand.game());
    if (isThere(sight)) return;
    const auto* button = std::ranges::find_if(wanted, [&](const char* name) { return sight.find(name).has_value(); });
    if (button != wanted.end()) hand.tap(*sight.find(*button));
  }
  throw std::runtime_error(fmt::format("locked out: there is no way to {}", goal));
}

bool hasAllMapButtons(const Sight& sight) {
  constexpr std::array kButtons{"setIcon", "clothShop", "qiandao", "libao", "hp_bottom", "gold_bottom"};
  return std::ranges::all_of(kButtons, [&](const char* name) { return sight.find(name).has_value(); });
}

// Level 1 is at the left end, and always open.
void scrollToAnOpenLevel(Hand& hand) {
  constexpr Vec2 kGrip{400, 480}, kPull{560, 0};
  for (int look = 0; look < kMostLooks && !Sight(hand.game()).find("level_"); ++look)
    hand.drag(kGrip, kGrip + kPull, kStepsToLook);
}

}  // namespace

void finishLesson(Hand& hand) {
  const BattleState& state = hand.game().main().battleState();
  bots::NaiveBot pupil(0);
  for (int beat = 0; state.isRunning(); ++beat) {
    const bots::BattleView view = bots::lookAt(*state.battle);
    if (!view.showsGuider && !view.finger) return;
    if (beat == kLongestLesson) throw std::runtime_error("locked out: the lesson does not end");
    hand.lendTo(pupil);
  }
}

void returnToMap(Hand& hand) {
  // It takes two looks to be sure that no box is still to come.
  int clearLooks = 0;
  const auto isOnMap = [&](const Sight& sight) {
    const bool isClear = hand.game().scene() == SceneKind::Map && sight.box == nullptr && !sight.isDimmed;
    clearLooks = isClear && hasAllMapButtons(sight) ? clearLooks + 1 : 0;
    return clearLooks == 2;
  };
  findWay(hand, "a usable map", isOnMap, {"loginBtn", "confirm", "mainBtn", "passallBTN", "closeBtn", "pauseBtn"});
}

void startBattle(Hand& hand) {
  const BattleState& state = hand.game().main().battleState();
  scrollToAnOpenLevel(hand);
  const auto isFighting = [&](const Sight&) {
    return hand.game().scene() == SceneKind::Battle && state.all_duration > 0;
  };
  findWay(hand, "a running battle", isFighting, {"/ok", "beginBattle", "level_cur", "level_"});
}

}  // namespace wobble::monkey
