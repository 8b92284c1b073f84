/*
 * Makes the buttons round one jelly once, all hidden, and later shows those that fit its state.
 * The jelly's kind at construction decides which buttons exist, and the room near the screen's
 * edges and the clock decides where they stand. After that refresh() hides everything and turns on
 * what applies now. Taps leave through JellyTaps together with the jelly they concern.
 */
#include "battle_screen/jelly_controls.h"

#include <utility>

#include "battle/depths.h"
#include "battle/tags.h"

namespace wobble {
namespace {

// The three places round a jelly, in the order of the tables below.
enum class Spot { Left, Right, Above };

struct EvolveRow {
  Kind kind;
  int tag;
  const char* picture;
  const char* greyPicture;
};
// By Spot this puts the barrack left, magic right and the guard above. refreshEvolveButtons()
// pairs these rows with evolveButtons_ by index, so both must keep the same order.
constexpr std::array<EvolveRow, 3> kEvolveRows{{
    {Kind::Barrack, tag::kEvolveToBarrack, "upgradeBaseBtn", "upgradeBaseGrayBtn"},
    {Kind::Magic, tag::kEvolveToMagic, "upgradeMagicBtn", "upgradeMagicGrayBtn"},
    {Kind::Guard, tag::kEvolveToGuard, "upgradeGuradBtn", "upgradeGuradGrayBtn"},
}};

struct SkillRow {
  int chargeTag, stopTag;
  const char* picture;
  const char* greyPicture;
  const char* stopPicture;
};
constexpr std::array<SkillRow, kSkills.size()> kSkillRows{{
    {tag::kChargeFreeze, tag::kStopFreeze, "freezeBtn", "freezeBtnUnactive", "freezeStop"},
    {tag::kChargeInfect, tag::kStopInfect, "infectionBtn", "infectionBtnUnactive", "infectionStop"},
    {tag::kChargeControl, tag::kStopControl, "controlBtn", "conrtrolBtnUnactive", "controlStop"},
}};

constexpr double kEdge = 135;  // A jelly this near an edge has no room for a button on that side.
constexpr double kGap = 52;    // From a jelly's picture to the middle of a button.
constexpr double kPriceInset = 5;
constexpr int kPlateTag = 123, kPriceTag = 124, kGreyPlateTag = 125;

std::string pictureOf(const char* name) {
  return REPATHENTITY + "jelly/" + name + ".png";
}

// Counts from the jelly's middle: half its picture plus the gap. A jelly 80 wide at x = 300 gets
// its right button at 300 + 40 + 52 = 392 and its left one at 208.
Vec2 beside(const Jelly& jelly, Spot spot, double gap = kGap) {
  const Vec2 half = jelly.size().centre();
  if (spot == Spot::Above) return jelly.place + Vec2{0, half.y + gap};
  return jelly.place + Vec2{(spot == Spot::Left ? -1 : 1) * (half.x + gap), 0};
}

Vec2 under(const Jelly& jelly, double gap = kGap) {
  return jelly.place - Vec2{0, jelly.size().height / 2 + gap};
}

// A place on the left or right depends on the distance to that edge alone: on a screen 960 wide,
// the right side has room while x is below 825.
bool hasRoom(const BattleScreenState& screen, const Jelly& jelly, Spot spot) {
  const Res& res = screen.services.res;
  if (spot == Spot::Above) {
    // Buttons above a jelly reach this far over its picture; below the clock they would hide it.
    constexpr double kReach = 105, kHalfButton = 38;
    // Starts at the top of the jelly's picture and is centred on it: at x = 400 it spans 362 to
    // 438.
    const Rect above{jelly.place.x - kHalfButton, jelly.place.y + jelly.size().height / 2, 2 * kHalfButton, kReach};
    return jelly.place.y < res.screenHeight - kEdge && !above.overlaps(screen.clockPlate());
  }
  return spot == Spot::Left ? jelly.place.x > kEdge : jelly.place.x < res.screenWidth - kEdge;
}

// Used while the controls are built, so the place follows the kind the jelly had then and does not
// move when it evolves.
Vec2 upgradePlace(const Jelly& jelly, bool above) {
  if (above) return beside(jelly, Spot::Above, jelly.jellyType == Kind::Evolution ? 67 : 44);
  return under(jelly, jelly.jellyType == Kind::Barrack || jelly.jellyType == Kind::Guard ? 36 : 44);
}

Label& addPrice(Node& button, const char* plate, int labelTag) {
  const Vec2 place{button.size().width / 2, kPriceInset};
  button.add<Sprite>({.at = place, .tag = 1}, pictureOf(plate));
  return button.add<Label>({.at = place, .tag = labelTag}, "", gameFont(24));
}

}  // namespace

JellyControls::JellyControls(const BattleScreenState& screen, Jelly& jelly, JellyTaps& taps)
    : screen_(screen), jelly_(jelly) {
  addUpgradeButton(taps);
  if (jelly.jellyType == Kind::Evolution) addEvolveButtons(taps);
  // An evolution jelly may become a magic one.
  if (jelly.jellyType == Kind::Evolution || jelly.jellyType == Kind::Magic) addSkillButtons(taps);
}

// Adding the jelly's index makes the tag unique per jelly, so the base tags must lie further apart
// than the highest index. A null greyPicture leaves the button without a disabled face.
MenuItem& JellyControls::addButton(int baseTag, Vec2 place, const char* picture, const char* greyPicture,
                                   std::function<void()> tap) {
  const auto face = [this](const char* name) {
    return name != nullptr ? std::make_unique<Sprite>(screen_.services.director, pictureOf(name)) : nullptr;
  };
  return screen_.battleMenu.add<MenuItem>({.at = place, .tag = baseTag + jelly_.jellyIndex, .visible = false},
                                          MenuItem::Faces{.normal = face(picture), .disabled = face(greyPicture)},
                                          [tap = std::move(tap)](int, MenuItem&) { tap(); });
}

// Both plates and the label share one place on the button's lower or upper edge; offer() later
// shows one of the two plates. As children of the button they vanish along with it.
JellyControls::PricedButton JellyControls::withPrice(MenuItem& button, bool priceAbove) {
  const Vec2 place{button.size().width / 2, priceAbove ? button.size().height - kPriceInset : kPriceInset};
  return {.button = button,
          .plate = &button.add<Sprite>({.at = place, .tag = kPlateTag}, pictureOf("updateNeed")),
          .greyPlate = &button.add<Sprite>({.at = place, .tag = kGreyPlateTag}, pictureOf("updateNeedGray")),
          .label = &button.add<Label>({.at = place, .tag = kPriceTag}, "", gameFont(24))};
}

// The button and the grey icon take turns. The icon is a plain sprite on the layer rather than a
// disabled menu item, so it takes no taps.
void JellyControls::addUpgradeButton(JellyTaps& taps) {
  const Res& res = screen_.services.res;
  const bool fitsAbove = hasRoom(screen_, jelly_, Spot::Above);
  // The grey icon lies lower than the menu, so it also keeps out from under the attribute panel.
  const bool isUnderPanel =
      jelly_.place.y >= res.screenHeight - 200 && std::abs(jelly_.place.x - res.screenWidth / 2) <= 358;
  // The callback holds both by reference, so the jelly and the listener must outlive the button.
  // This goes for the evolve and skill buttons too.
  upgradeButton_ = &addButton(tag::kUpgradeButton, upgradePlace(jelly_, fitsAbove), "updateUubblesBtn", nullptr,
                              [&taps, &jelly = jelly_] { taps.onUpgrade(jelly); });
  // The icon can therefore stand below while the button stands above. On a 960 by 640 screen that
  // concerns jellies with y from 440 and x from 122 to 838.
  greyUpgradeIcon_ = &screen_.layer.add<Sprite>({.at = upgradePlace(jelly_, fitsAbove && !isUnderPanel),
                                                 .depth = depth::kOverJellies,
                                                 .tag = tag::kGreyUpgradeIcon + jelly_.jellyIndex,
                                                 .visible = false},
                                                pictureOf("updateBtnGray"));
  upgradePrices_ = {&addPrice(*upgradeButton_, "updateNeed", kPlateTag),
                    &addPrice(*greyUpgradeIcon_, "updateNeedGray", 2)};
}

void JellyControls::addEvolveButtons(JellyTaps& taps) {
  for (const Spot spot : {Spot::Left, Spot::Right, Spot::Above}) {
    const EvolveRow& row = rowOf(kEvolveRows, spot);
    // Without room at its own spot the button goes below the jelly, where the one meant for above
    // sits a little closer.
    const Vec2 place =
        hasRoom(screen_, jelly_, spot) ? beside(jelly_, spot) : under(jelly_, spot == Spot::Above ? 42 : kGap);
    rowOf(evolveButtons_, spot) =
        withPrice(addButton(row.tag, place, row.picture, row.greyPicture,
                            [&taps, &jelly = jelly_, kind = row.kind] { taps.onEvolve(jelly, kind); }));
  }
}

void JellyControls::addSkillButtons(JellyTaps& taps) {
  for (const Skill skill : kSkills) {
    const SkillRow& row = rowOf(kSkillRows, skill);
    // Relies on Skill and Spot having matching values: the first skill goes left, the second
    // right, the third above.
    const auto spot = static_cast<Spot>(skill);
    const bool isAbove = spot == Spot::Above;
    const bool fits = hasRoom(screen_, jelly_, spot);
    const Vec2 usual = beside(jelly_, spot, isAbove && jelly_.jellyType == Kind::Evolution ? 62 : kGap);
    const Vec2 place = fits ? usual : under(jelly_);
    MenuItem& charge = addButton(row.chargeTag, place, row.picture, row.greyPicture,
                                 [&taps, &jelly = jelly_, skill] { taps.onStartCharge(jelly, skill); });
    // When the upper button had to move below, its price goes to the top edge, the side that faces
    // the jelly.
    rowOf(chargeButtons_, skill) = withPrice(charge, isAbove && !fits);
    // The stop button follows the charge button below only for the upper spot; at the sides it
    // keeps its usual place. The two can share a place because refreshSkillButtons() shows one of
    // them at a time.
    rowOf(stopButtons_, skill) = addButton(row.stopTag, isAbove ? place : usual, row.stopPicture, nullptr,
                                           [&taps, &jelly = jelly_] { taps.onStopCharge(jelly); });
  }
}

void JellyControls::PricedButton::offer(double price, bool enabled) const {
  // An empty handle means that the button was not made for this kind or has been removed. The
  // plates and the label belong to the button, so their pointers must not be used without it.
  if (!button) return;
  button->setVisible(true);
  button->setEnabled(enabled);
  plate->setVisible(enabled);
  greyPlate->setVisible(!enabled);
  label->setText(util::formatNumber(price));
}

void JellyControls::PricedButton::hide() const {
  if (button) button->setVisible(false);
}

void JellyControls::refresh() {
  // Clearing first lets the steps below only turn things on; whatever no longer applies is gone
  // already. A jelly that is no longer blue stays bare.
  hide();
  if (!jelly_.isBlue()) return;
  // Set before anything appears, as hide() does nothing without it.
  isShown_ = true;
  refreshUpgradeButton();
  refreshEvolveButtons();
  refreshSkillButtons();
}

void JellyControls::hide() {
  if (!std::exchange(isShown_, false)) return;
  upgradeButton_->setVisible(false);
  greyUpgradeIcon_->setVisible(false);
  for (const PricedButton& button : evolveButtons_) button.hide();
  for (const PricedButton& button : chargeButtons_) button.hide();
  for (const Handle<MenuItem>& button : stopButtons_) {
    if (button) button->setVisible(false);
  }
}

void JellyControls::removeEvolveButtons() {
  // The emptied handles make later calls of offer() and hide() skip these buttons.
  for (const PricedButton& priced : evolveButtons_) priced.button.remove();
}

// An outfit lowers the price that is shown and paid, but the jelly must still hold the full one.
void JellyControls::refreshUpgradeButton() {
  if (!jelly_.canLevelUp()) return;
  // With a full price of 20 and an outfit price of 16, a jelly that holds 18 gets the grey icon,
  // labelled 16.
  const bool affordable = jelly_.value >= jelly_.stats.updateComsume;
  upgradeButton_->setVisible(affordable);
  greyUpgradeIcon_->setVisible(!affordable);
  for (Label* label : upgradePrices_) label->setText(util::formatNumber(screen_.battle.levelUpPriceOf(jelly_)));
}

void JellyControls::refreshEvolveButtons() {
  if (jelly_.jellyType != Kind::Evolution) return;
  for (size_t i = 0; i < kEvolveRows.size(); ++i) {
    const double price = evolutionCost(kEvolveRows.at(i).kind);
    evolveButtons_.at(i).offer(price, jelly_.value >= price);
  }
}

void JellyControls::refreshSkillButtons() {
  for (const Skill skill : kSkills) {
    // The stop button below is used without a test, so a jelly that knows a skill must have had
    // its skill buttons made at construction.
    if (!jelly_.knows(skill)) continue;
    if (jelly_.charge.skill() == skill) {
      rowOf(stopButtons_, skill)->setVisible(true);
    } else {
      rowOf(chargeButtons_, skill).offer(screen_.battle.skillPriceOf(jelly_, skill), mayCharge(skill));
    }
  }
}

// A jelly that holds a dearer skill may always switch to a cheaper one.
bool JellyControls::mayCharge(Skill skill) const {
  // While nothing is charged or held, skill() is empty, and an empty optional compares as less
  // than any skill, so the value alone decides. The comparison needs the Skill values to rise with
  // their cost.
  return jelly_.value >= statsOf(skill).cost || jelly_.charge.skill() > skill;
}

}  // namespace wobble
