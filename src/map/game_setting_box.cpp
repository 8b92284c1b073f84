/*
 * Lays out the settings box once, in the constructor: pictures, two audio switches, a version
 * line, and buttons for help and closing. After that, only the button callbacks act; they hold a
 * plain this, so they must not run once the box is gone.
 */
#include "map/game_setting_box.h"

#include "map/help_box.h"

namespace wobble {
namespace {

constexpr double kSwitchX = 190;
constexpr Vec2 kHelpDrop{0, 50};

}  // namespace

std::unique_ptr<Box> GameSettingBox::entry(Services& services) {
  return std::make_unique<GameSettingBox>(services);
}

GameSettingBox::GameSettingBox(Services& services) : Box(services) {
  addPicture(REPATHBJ + "greenBG.png");
  addPicture(REPATHAN + "setBoxPoints.png");
  addPicture(services.translation.picture(REPATHBJ + "settingTitle"), {0, 180});
  addSwitch(Channel::Sound, "setBoxMusicEf.png", -kSwitchX);
  addSwitch(Channel::Music, "setBoxMuisc.png", kSwitchX);
  addText(" V1.1 ", {-76, -126}, gameFont(26, kHeadingInk));
  addText("   Kelvarin", {42, -126}, gameFont(26, kInk));
  addButton(util::createButton(services, REPATHAN + "helpIcon.png", clicking([this] { openHelp(); })), {-312, 176})
      .setScale(1.2);
  addCloseButton({312, 176}, [this] { closeInto({services_.res.screenWidth - 80, 60}, kSmallScale); });
}

// Both switches share one look apart from the icon, and sit at mirrored x positions.
void GameSettingBox::addSwitch(Channel channel, const std::string& icon, double x) {
  const SwitchLook look{.face = "setBtn.png", .icon = icon, .offMark = "setforbidden.png", .markOffset = {48, -46}};
  addButton(createAudioSwitch(services_, channel, Track::Menu, look), {x, 0});
}

void GameSettingBox::openHelp() {
  Box& help = openOver(*this, HelpBox::entry(services_));
  // Position and small scale are set before the action starts, so the help box grows to full size
  // from 50 units below its usual place.
  help.setPosition(help.position() - kHelpDrop);
  help.setScale(kSmallScale);
  help.runAction(scaleTo(kZoomSeconds, 1));
}

}  // namespace wobble
