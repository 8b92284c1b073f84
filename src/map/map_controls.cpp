/*
 * Lays the map's fixed buttons and counters over the scrolling landscape and opens a box or panel
 * for each button. Side buttons with a panel go through openPanel, which the map also calls for
 * its automatic offers. The remaining buttons build a fresh box at each tap and let it grow out of
 * the button. update copies the player's gold, energy and sign-in state into the labels and the
 * badge, and the map calls it on each frame.
 */
#include "map/map_controls.h"

#include <fmt/core.h>

#include "boxes/refill_boxes.h"
#include "map/game_setting_box.h"

namespace wobble {
namespace {

// Tags need to differ only among the children of one parent. The value 4 marks both a label on the
// map and a button in the side menu, and 2 marks both the HUD menu and the gold button inside it.
constexpr int kHudMenuTag = 2, kEnergyLabelTag = 4, kGoldLabelTag = 5;
constexpr int kSignInButtonTag = 3, kWardrobeButtonTag = 4, kGiftButtonTag = 5;
constexpr int kEnergyButtonTag = 1, kGoldButtonTag = 2;
constexpr int kHudDepth = 60, kLabelDepth = 100;
constexpr double kPressedScale = 1.2;

}  // namespace

// The labels start empty and the closing update() fills them. It has to come after addSideMenu,
// which creates the badge that update() shows or hides.
MapControls::MapControls(Services& services, Node& map)
    : services_(services),
      map_(map),
      energyLabel_(
          map.add<Label>({.at = belowTop(98, 50), .depth = kLabelDepth, .tag = kEnergyLabelTag}, "", gameFont(25))),
      goldLabel_(
          map.add<Label>({.at = belowTop(300, 50), .depth = kLabelDepth, .tag = kGoldLabelTag}, "", gameFont(28))),
      countdownLabel_(map.add<Label>({.at = belowTop(100, 90)}, "", gameFont(26))) {
  countdownLabel_.add<Sprite>({.depth = -1}, REPATHAN + "countdownPlate.png");
  addSideMenu();
  addHudMenu();
  update();
}

void MapControls::update() {
  const PlayerRecord& record = services_.infoSours;
  const EnergyManagement& energy = services_.energy;
  signInBadge_->setVisible(record.isSignInRewardWaiting());
  goldLabel_.setText(std::to_string(record.goldCount));
  energyLabel_.setText(fmt::format("{}/{}", record.Energy, energy.all_theMaxRestoreEnergy));
  countdownLabel_.setText(energy.isFull() ? "" : util::formatTime(energy.all_remainTime));
  // The plate behind the countdown is a child of the label, so hiding the label hides it as well;
  // an empty text alone would leave the plate standing.
  countdownLabel_.setVisible(!energy.isFull());
}

void MapControls::openPanel(TotalBox::Kind kind) {
  services_.music.soundButtons();
  panels_.open(map_, kind);
}

// Being static, it finds the nodes by their tags, so the map must already have its controls. The
// button and its label have different parents and are switched separately.
void MapControls::showGoldCounter(const Node& map, bool shown) {
  map.childByTag(kHudMenuTag)->childByTag(kGoldButtonTag)->setVisible(shown);
  map.childByTag(kGoldLabelTag)->setVisible(shown);
}

void MapControls::addSideMenu() {
  auto& menu = map_.add<Menu>({.tag = kSideMenuTag});
  addBoxButton(menu, "setIcon.png", {.at = {services_.res.screenWidth - 80, 70}, .tag = kSettingsButtonTag},
               GameSettingBox::entry)
      .runAction(getFangAction(1, 1));

  // The three buttons stand 100 apart: on a screen 640 high they are at 470, 370 and 270.
  const auto aboveMiddle = [this](double height) {
    return Vec2{kSideButtonX, services_.res.screenHeight / 2 + height};
  };
  addPanelButton(menu, "clothShop", {.at = aboveMiddle(150), .tag = kWardrobeButtonTag}, TotalBox::Kind::Shop);
  MenuItem& signIn = addPanelButton(menu, "qiandao", {.at = aboveMiddle(50), .depth = 1, .tag = kSignInButtonTag},
                                    TotalBox::Kind::Qiandao);
  addPanelButton(menu, "libao", {.at = aboveMiddle(-50), .depth = 1, .tag = kGiftButtonTag}, TotalBox::Kind::Libao);
  // As a child of the button, the badge takes on its position and scale.
  signInBadge_ = signIn.add<Sprite>({.at = {110, 100}, .depth = 1}, REPATHENTITY + "weiboFlag.png");
}

void MapControls::addHudMenu() {
  // The depth of 60 keeps the buttons below their labels, which are at 100.
  auto& menu = map_.add<Menu>({.depth = kHudDepth, .tag = kHudMenuTag});
  addBoxButton(menu, "hp_bottom.png", {.at = belowTop(100, 55), .tag = kEnergyButtonTag}, AddEnergyBox::entry);
  addBoxButton(menu, "gold_bottom.png", {.at = belowTop(300, 50), .tag = kGoldButtonTag},
               [](Services& services) { return AddGoldBox::entry(services, AddGoldBox::Mode::Buy); });
}

// The placement supplies position, depth and tag only; the scale is kSideButtonScale whatever the
// placement says.
MenuItem& MapControls::addPanelButton(Menu& menu, const std::string& picture, Placement placement,
                                      TotalBox::Kind kind) {
  auto button = util::createButton(services_, services_.translation.picture(REPATHAN + picture),
                                   [this, kind](int, MenuItem&) { openPanel(kind); });
  button->setPosition(placement.at);
  button->setScale(kSideButtonScale);
  return menu.addChild(std::move(button), placement.depth, placement.tag);
}

// The callback owns the box maker and runs it at each tap. The map's opener buttons are hidden
// before the new box goes up, and the box grows from the place of the tapped button. Only the
// pressed face is enlarged, so the button swells under the finger and needs no resetting.
MenuItem& MapControls::addBoxButton(Menu& menu, const std::string& picture, Placement placement, BoxMaker makeBox) {
  auto button =
      util::createButton(services_, REPATHAN + picture, [this, makeBox = std::move(makeBox)](int, MenuItem& item) {
        services_.music.soundButtons();
        hideOpenerButtons(map_);
        Box::openOver(map_, makeBox(services_)).growFrom(item.position(), kTinyScale, kBoxRaise);
      });
  button->setPosition(placement.at);
  button->pressedFace().setScale(kPressedScale);
  return menu.addChild(std::move(button), placement.depth, placement.tag);
}

}  // namespace wobble
