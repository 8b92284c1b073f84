#include "monkey/sensible_player.h"

#include <fmt/core.h>

#include <algorithm>
#include <span>

#include "bots/naive_bot.h"
#include "map/preview_battle_box.h"
#include "monkey/sight.h"

namespace wobble::monkey {
namespace {

constexpr int kStepsToLook = 70;  // Long enough for a box to arrive with its buttons.
constexpr int kMostLooks = 30;
constexpr int kLongestLesson = 240;  // In beats.
// The pre-battle box's start, and the energy box that it opens when the energy is short.
constexpr std::array kWaysIn{"/ok", "beginBattle"};

// Where the first of the named buttons is that is on offer.
std::optional<Vec2> firstOnOffer(const Sight& sight, std::span<const char* const> names) {
  for (const char* name : names) {
    if (std::optional<Vec2> button = sight.find(name)) return button;
  }
  return std::nullopt;
}

// Looks again and again until `isThere`, and in between taps the first of the wanted buttons that is on offer.
void findWay(Hand& hand, const char* goal, const std::function<bool(const Sight&)>& isThere,
             std::initializer_list<const char*> wanted) {
  for (int look = 0; look < kMostLooks; ++look) {
    hand.wait(kStepsToLook);
    const Sight sight(hand.game());
    if (isThere(sight)) return;
    if (const std::optional<Vec2> button = firstOnOffer(sight, wanted)) hand.tap(*button);
  }
  throw std::runtime_error(fmt::format("locked out: there is no way to {}", goal));
}

bool hasAllMapButtons(const Sight& sight) {
  constexpr std::array kButtons{"setIcon", "clothShop", "qiandao", "libao", "hp_bottom", "gold_bottom"};
  return std::ranges::all_of(kButtons, [&](const char* name) { return sight.find(name).has_value(); });
}

// An open level's icon, the current one if it can, that lies whole on the screen and clear of every other button, so
// that a tap on it cannot go astray.
std::optional<Vec2> clearLevel(HeadlessGame& game, const Sight& sight) {
  const engine::Rect screen = game.director().visibleArea();
  const auto isClear = [&](const SeenButton& icon) {
    const engine::Rect& box = icon.box;
    const auto touches = [&](const SeenButton& other) { return &other != &icon && other.box.overlaps(box); };
    return screen.contains({box.x, box.y}) && screen.contains({box.x + box.width, box.y + box.height}) &&
           std::ranges::none_of(sight.buttons, touches) && std::ranges::none_of(sight.coveredButtons, touches);
  };
  for (const char* picture : {"/level_cur", "/level_"}) {
    for (const SeenButton& icon : sight.buttons) {
      if (icon.pictures.find(picture) != std::string::npos && isClear(icon)) return icon.centre();
    }
  }
  return std::nullopt;
}

// From the map towards the pre-battle box of an open level. A tap that went astray may have opened another box, which
// is closed first. Level 1 is at the left end, and always open.
void approachALevel(Hand& hand, const Sight& sight) {
  constexpr Vec2 kGrip{400, 480}, kPull{560, 0};
  if (sight.box != nullptr || sight.isDimmed) return returnToMap(hand);
  if (const std::optional<Vec2> level = clearLevel(hand.game(), sight)) return hand.tap(*level);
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
  HeadlessGame& game = hand.game();
  const BattleState& state = game.main().battleState();
  for (int look = 0; look < kMostLooks; ++look) {
    hand.wait(kStepsToLook);
    if (game.scene() == SceneKind::Battle && state.all_duration > 0) return;
    const Sight sight(game);
    if (const std::optional<Vec2> button = firstOnOffer(sight, kWaysIn)) {
      hand.tap(*button);
    } else if (game.scene() == SceneKind::Map && dynamic_cast<PreviewBattleBox*>(sight.box) == nullptr) {
      approachALevel(hand, sight);
    }
  }
  throw std::runtime_error("locked out: there is no way to a running battle");
}

}  // namespace wobble::monkey
