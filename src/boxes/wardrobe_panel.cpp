/*
 * Fills a scrolling strip with one stand per outfit and keeps stands, player record and texts in
 * step. A tap on a stand's body only previews it, while a tap on its button goes through choose,
 * which puts the outfit on, buys it or offers more gold. Buying does not put the outfit on; that
 * takes a second tap. The player record decides what is owned and worn, and the stands are redrawn
 * from it after it changes.
 */
#include "boxes/wardrobe_panel.h"

#include <fmt/format.h>

#include "boxes/clothing.h"
#include "boxes/refill_boxes.h"
#include "engine/scroll_view.h"

namespace wobble {
namespace {

constexpr Color kDarkRed{150, 24, 48};
constexpr Color kEffectBlue{22, 92, 190};

constexpr Size kWindow{860, 326};
// Those four centres run from 113 to 779.75, 222.25 apart, so their middle is 446.375, about 16 to
// the right of the window's middle at 430.
constexpr double kWindowShift = -16;  // Sets the first four stands evenly between the curtains.
constexpr Vec2 kFirstStand{113, 198};
constexpr Vec2 kModelOffset{0, 0}, kPlateOffset{0, -161};
constexpr double kButtonScale = 0.7, kButtonFontSize = 36;
constexpr double kDragDistance = 20;

void light(Sprite& background, bool isLit) {
  background.setPicture(REPATHENTITY + (isLit ? "clothShopTable_bright.png" : "clothShopTable_dark.png"));
}

}  // namespace

WardrobePanel::WardrobePanel(Services& services, std::optional<Outfit>& currentSelect)
    : WidePanel(services, "myYiGui"),
      currentSelect_(currentSelect),
      name_(content().add<Label>({.at = {0, -188}, .depth = 1}, "", gameFont(29, kDarkRed))),
      effect_(content().add<Label>({.at = {0, -222}, .depth = 1}, "", gameFont(26, kEffectBlue, {660, 40}))) {
  // buttons_ is not set yet. The handlers capture the panel and read the pointer when a touch
  // comes, so it must be set before the first touch.
  listenForPreviews();
  // The width holds 13 stands, numbers 0 to 12, with the same margin at both ends: 113 + 12 *
  // 222.25 + 113 = 2893.
  auto& strip = content().add<ScrollView>({.at = Vec2{kWindowShift, 0} - kWindow.centre()}, kWindow,
                                          Size{3 * kBoardWidth + 2 * kFirstStand.x, kWindow.height},
                                          ScrollView::Direction::Horizontal);
  addPicture(REPATHBJ + "wardrobeCurtains.png");
  Node& row = strip.container();
  buttons_ = &row.add<Menu>({.depth = 1});
  frame_ = &row.add<Sprite>({.depth = 1, .visible = false}, REPATHENTITY + "clothShopTableFrame.png");
  // Closed outfits get a stand too, and the order must stay that of the numbers, because standOf
  // uses the outfit's number as an index.
  for (size_t number = 0; number < kClothing.size(); ++number) addStand(row, static_cast<Outfit>(number));
  showWhatIsWorn();

  const Outfit worn = services.infoSours.usingClothingNo;
  if (worn == Outfit::None) return;
  describe(worn);
  // This relies on describe having moved the frame to the worn stand. Stand 3 at 779.75 gives 430
  // - 779.75 = -349.75, which brings it to the middle of the window.
  strip.setOffset(kWindow.width / 2 - frame_->position().x);
}

void WardrobePanel::addStand(Node& row, Outfit outfit) {
  const int number = static_cast<int>(outfit);
  const Vec2 place = kFirstStand + Vec2{number * kBoardWidth / 4, 0};
  const bool isOpen = services_.infoSours.isOffered(outfit) || services_.infoSours.owns(outfit);
  auto& background = row.add<Sprite>({.at = place}, REPATHENTITY + "clothShopTableScreen.png");
  if (outfit != Outfit::ComingSoon) row.add<Sprite>({.at = place + kPlateOffset}, REPATHBJ + "huanFuMsg.png");
  // Caption and button share one place, and showWhatIsWorn shows one of the two. A closed stand
  // has no button and keeps its caption in sight.
  auto& caption = row.add<Label>({.at = place + kPlateOffset}, services_.TURN_Language(isOpen ? "已选择" : "敬请期待"),
                                 gameFont(22, isOpen ? kInk : kDarkRed));
  Stand& stand = stands_.emplace_back(Stand{outfit, &background, &caption});
  if (!isOpen) return;

  light(background, false);
  row.add<Sprite>({.at = place + kModelOffset}, fmt::format("{}clothing/clothShopModel{}.png", REPATHENTITY, number));
  stand.button = &buttons_->addChild(makeButton(outfit));
  stand.button->setPosition(place + kPlateOffset);
  stand.button->setScale(kButtonScale);
}

std::unique_ptr<MenuItem> WardrobePanel::makeButton(Outfit outfit) {
  // The handler holds only the outfit, and choose looks up ownership on each tap. So the same
  // button sells first and dresses later, and buy has to change only its looks.
  const auto handler = [this, outfit](int, MenuItem&) { choose(outfit); };
  if (!services_.infoSours.owns(outfit)) return util::createShopItem(services_, clothingOf(outfit).price, handler);
  const std::string face = REPATHAN + "redBtnBg.png";
  const std::string words = services_.TURN_Language(outfit == Outfit::None ? "回到默认" : "换装");
  return util::createUnitItem(services_, face, face, words, handler, {}, kButtonFontSize);
}

// The listener is asked after the strip and its buttons, which share their touches.
void WardrobePanel::listenForPreviews() {
  // Measured in the panel's own units, so the drag limit does not depend on the panel's scale.
  const auto acrossPanel = [this](Vec2 touch) { return toScreen().unapply(touch).x; };
  const auto began = [=, this](Vec2 touch) {
    // A touch on a button is refused, so that one tap does not preview and choose at once.
    if (!buttons_->isEnabled() || buttons_->itemAt(touch) != nullptr) return Claim::Refuse;
    previewStartX_ = acrossPanel(touch);
    return Claim::Share;
  };
  const auto moved = [=, this](Vec2 touch) {
    // A shift of exactly 20 still counts as a tap. Beyond that the preview is off for the rest of
    // the touch, even if the finger returns.
    if (previewStartX_ && std::abs(acrossPanel(touch) - *previewStartX_) > kDragDistance) previewStartX_.reset();
  };
  const auto ended = [this](Vec2 touch) {
    if (previewStartX_) preview(touch);
  };
  content().add<Node>({}).setTouchHandler(
      {.priority = kWidgetPriority, .began = began, .moved = moved, .ended = ended});
}

void WardrobePanel::preview(Vec2 touch) {
  for (const Stand& stand : stands_) {
    if (!stand.background->isHitBy(touch)) continue;
    currentSelect_ = stand.outfit;
    describe(stand.outfit);
    // A stand that is not owned is framed and described but not lit.
    if (services_.infoSours.owns(stand.outfit)) light(*stand.background, true);
  }
  // If the touch hit no stand, the earlier selection keeps its light. An empty selection differs
  // from every outfit, so then all stands with a button go dark.
  for (const Stand& stand : stands_) {
    if (stand.button != nullptr && stand.outfit != currentSelect_) light(*stand.background, false);
  }
}

void WardrobePanel::choose(Outfit outfit) {
  const PlayerRecord& record = services_.infoSours;
  describe(outfit);
  // This matters when the gold falls short, since wear and buy set the lights of all open stands
  // anyway.
  light(*standOf(Outfit::None).background, false);
  if (record.owns(outfit)) {
    wear(outfit);
  } else if (record.goldCount >= clothingOf(outfit).price) {
    buy(outfit);
  } else {
    services_.music.soundButtons();
    openOver(*this, AddGoldBox::entry(services_, AddGoldBox::Mode::Shop));
  }
}

void WardrobePanel::buy(Outfit outfit) {
  services_.music.soundBuyGold();
  // choose has already compared the price with the gold. Payment and outfit are both entered
  // before the one save, so it holds both.
  services_.infoSours.goldCount -= clothingOf(outfit).price;
  services_.infoSours.addOutfit(outfit);
  services_.saveInfoSep();
  lightOnly(outfit);
  const MenuItem& button = *standOf(outfit).button;
  for (Node* face : {&button.normalFace(), &button.pressedFace()}) {
    face->removeChildByTag(kGoldIconTag);
    Label& words = *face->childByTag<Label>(kCaptionTag);
    words.setText(services_.TURN_Language("换装"));
    // Without the gold icon the caption moves to the middle of the face and keeps its height.
    words.setPosition({face->size().width / 2, words.position().y});
  }
}

void WardrobePanel::wear(Outfit outfit) {
  // The record must change before showWhatIsWorn, which reads it to swap captions and buttons.
  services_.infoSours.usingClothingNo = outfit;
  if (outfit != Outfit::None) services_.music.soundTheskin();
  services_.saveInfoSep();
  lightOnly(outfit);
  showWhatIsWorn();
}

void WardrobePanel::close() {
  closeInto({kSideButtonX, services_.res.screenHeight / 2 + 50}, kTinyScale);
}

void WardrobePanel::describe(Outfit outfit) {
  const auto say = [this](std::string_view text) { return text.empty() ? "" : services_.TURN_Language(text); };
  name_.setText(say(clothingOf(outfit).outfitName));
  effect_.setText(say(clothingOf(outfit).effectText));
  frame_->setPosition(standOf(outfit).background->position());
  frame_->setVisible(true);
}

// Stands without a button are skipped because light would replace their own picture with that of
// an open stand.
void WardrobePanel::lightOnly(Outfit outfit) {
  for (const Stand& stand : stands_) {
    if (stand.button != nullptr) light(*stand.background, stand.outfit == outfit);
  }
}

void WardrobePanel::showWhatIsWorn() {
  for (const Stand& stand : stands_) {
    if (stand.button == nullptr) continue;
    const bool isWorn = services_.infoSours.wears(stand.outfit);
    stand.caption->setVisible(isWorn);
    stand.button->setVisible(!isWorn);
  }
}

}  // namespace wobble
