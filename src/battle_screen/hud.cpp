/*
 * Builds the HUD once and afterwards changes just what varies: the clock's text, the stock counts
 * and which buttons and stars are visible. Buttons go into the battle menu, while their taps leave
 * through callbacks handed in at construction. The refresh methods read the current state each
 * time and do not depend on one another's order.
 */
#include "battle_screen/hud.h"

#include "battle/depths.h"
#include "battle/tags.h"

namespace wobble {
namespace {

constexpr int kFirstLevelWithSelectAll = 9;
constexpr int kFirstLevelWithProps = 17;
// The order is that of the prop values, not that on screen: 60 is the rightmost button and 360 the
// leftmost.
constexpr std::array kPropInsets{60, 260, 160, 360};  // From the right edge, by prop.
constexpr int kCountTag = 0, kCountBadgeTag = 11;

}  // namespace

Hud::Hud(const BattleScreenState& screen, const Taps& taps) : screen_(screen) {
  addLevelBadge();
  addPauseButton(taps);
  addStarBar();
  for (const PropKind prop : kPropKinds) addPropButton(prop, taps);
  addSelectAllButton(taps);
}

std::unique_ptr<Sprite> Hud::face(const std::string& picture, double scale) const {
  auto sprite = std::make_unique<Sprite>(screen_.services.director, REPATHAN + picture + ".png");
  sprite->setScale(scale);
  return sprite;
}

void Hud::addLevelBadge() {
  Node& layer = screen_.layer;
  const Vec2 place{screen_.clockPlate().centre().x, screen_.top() - 40};
  layer.add<Sprite>({.at = place, .depth = depth::kPlates}, REPATHBJ + "curLevelBg.png").setScale({1, 0.78});
  auto& caption =
      layer.add<Sprite>({.at = place + Vec2{-24, 2}, .depth = depth::kOverJellies}, REPATHBJ + "curLevel.png");
  const std::string digits = std::to_string(screen_.battle.level());
  // A longer number begins further left to stay near the middle: a lone digit stands at 85, while
  // 12 has its 1 at 80 and its 2 at 95.
  double x = digits.size() == 1 ? 85 : 80;
  for (const char digit : digits) {
    caption.add<Sprite>({.at = {x, 13}, .scale = 0.8}, REPATHFONTS + 's' + digit + ".png");
    x += 15;
  }
  // Empty until refreshClock() first runs.
  clockLabel_ = &layer.add<Label>({.at = place + Vec2{0, -40}, .depth = depth::kPlates}, "", gameFont(38));
}

void Hud::addPauseButton(const Taps& taps) {
  // The callback is copied into the button, because taps refers to an object that the layer
  // creates just for the constructor call. The other buttons do the same.
  screen_.battleMenu.add<MenuItem>({.at = {screen_.right() - 50, screen_.top() - 40}, .tag = tag::kPauseButton},
                                   MenuItem::Faces{face("pauseBtn", 1.1), face("pauseBtn", 1.2)},
                                   [pause = taps.pause](int, MenuItem&) { pause(); });
}

void Hud::addStarBar() {
  const Vec2 centre{screen_.left() + 278, screen_.bottom() + 50};
  Node& layer = screen_.layer;
  // Over the colour picture, which would turn the plate and the empty stars to mud at the field's lower edge.
  layer.add<Sprite>({.at = centre, .depth = depth::kBehindJellies}, REPATHAN + "starBg.png").setScale({0.85, 0.75});
  // A star is an empty picture with the full one in front at the same place. Only the full one is
  // returned, so hiding it uncovers the empty star.
  const auto addStar = [&](double offset, int starTag) {
    const Vec2 place = centre + Vec2{offset, 0};
    layer.add<Sprite>({.at = place, .depth = depth::kBehindJellies, .scale = 0.8}, REPATHBJ + "miniStar2.png");
    return &layer.add<Sprite>({.at = place, .depth = depth::kJellies, .tag = starTag, .scale = 0.8},
                              REPATHBJ + "miniStar.png");
  };
  hudStar1_ = addStar(-24, tag::kHudStar1);
  hudStar2_ = addStar(24, tag::kHudStar2);
  hudStar2_->setVisible(false);
}

std::unique_ptr<MenuItem> Hud::createPropMenuItem(PropKind prop, const Taps& taps) const {
  const std::string picture = rowOf(all_table_Props, prop).button;
  MenuItem::Faces faces{face(picture, 0.8), face(picture, 0.9)};
  // The layer disables the charm's button once no grey jelly is left, so this button needs a grey
  // face.
  if (prop == PropKind::Meihuo) faces.disabled = face(picture + "_gray", 0.8);
  return std::make_unique<MenuItem>(screen_.services.director, std::move(faces),
                                    [tap = taps.prop, prop](int, MenuItem& item) { tap(prop, item); });
}

// The button is made on every level, hidden and disabled where props are not offered yet.
// propButton() dereferences its pointer without a test, and the layer asks for the charm's button
// whatever the level.
void Hud::addPropButton(PropKind prop, const Taps& taps) {
  const bool isOffered = screen_.battle.level() >= kFirstLevelWithProps;
  const Vec2 place{screen_.right() - rowOf(kPropInsets, prop), screen_.bottom() + 40};
  MenuItem& button = screen_.battleMenu.addChild(createPropMenuItem(prop, taps), 0, tag::propButton(prop));
  button.setPosition(place);
  button.setScale(0.9);
  button.setVisible(isOffered);
  button.setEnabled(isOffered);
  // The plate goes with its button when that makes way for a box.
  button.add<Sprite>({.at = button.size().centre() + Vec2{-1, -2}, .depth = depth::kPlates, .scale = 0.8},
                     REPATHAN + "skillBtnBg.png");
  // The badge is measured from the corner of the whole picture, not of the smaller face.
  const Vec2 corner = button.size().centre() + button.normalFace().size().centre() - Vec2{15, 15};
  button.add<Sprite>({.at = corner, .tag = kCountBadgeTag, .scale = 0.8}, REPATHBJ + "skillNumBG.png");
  auto& count = button.add<Label>({.at = corner, .tag = kCountTag, .scale = 0.8}, "", gameFont(30));
  // Must be stored before showStock(), which finds the label through this row.
  rowOf(propButtons_, prop) = {&button, &count};
  showStock(prop);
}

void Hud::addSelectAllButton(const Taps& taps) {
  const bool isOffered = screen_.battle.level() >= kFirstLevelWithSelectAll;
  const Vec2 place{screen_.left() + 80, screen_.bottom() + 75};
  // This plate belongs to the layer, not to the button, so it does not follow the button when that
  // is hidden.
  screen_.layer.add<Sprite>({.at = place + Vec2{4, -6}, .depth = depth::kPlates, .scale = 0.85, .visible = isOffered},
                            REPATHAN + "sellectAllBtnBg.png");
  screen_.battleMenu
      .add<MenuItem>({.at = place, .tag = tag::kSelectAllButton, .scale = 0.8, .visible = isOffered},
                     MenuItem::Faces{face("selectAll", 1), face("selectAll", 1.1)},
                     [selectAll = taps.selectAll](int, MenuItem&) { selectAll(); })
      .setEnabled(isOffered);
}

void Hud::showStock(PropKind prop) const {
  const Amount stock = screen_.services.infoSours.stock(prop);
  // An empty stock shows a plus sign instead of a zero; a stock of 3 shows 3.
  rowOf(propButtons_, prop).count->setText(stock > 0 ? std::to_string(stock) : "+");
}

void Hud::refreshClock() {
  clockLabel_->setText(util::formatTime(screen_.state.all_duration));
}

void Hud::refreshPropButtons() {
  for (const PropKind prop : kPropKinds) {
    showStock(prop);
    // A box that closes shows all the menu's buttons again, also those that the level does not have.
    if (screen_.battle.level() < kFirstLevelWithProps) propButton(prop).setVisible(false);
  }
}

// The stars fill from the left: either condition lights the first, and both together light the
// second. With a passTime of 60, a duration of 45 lights one star without a collected star and two
// with it. At 61 the collected star alone still lights the first, and without it both are dark. A
// duration equal to passTime counts as in time.
void Hud::refreshStarBar() {
  const bool hasStar = screen_.state.all_starCount > 0;
  const bool isInTime = screen_.state.all_duration <= screen_.services.playingLevel().passTime;
  hudStar1_->setVisible(hasStar || isInTime);
  hudStar2_->setVisible(hasStar && isInTime);
}

}  // namespace wobble
