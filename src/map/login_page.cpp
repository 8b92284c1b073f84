/*
 * Shows the poster with a pulsing start button and leads from there into the world map. A tap puts
 * up the loading picture and schedules loadAndEnterMap, which reads the map's pictures into the
 * cache and then schedules the change of scene. The work is spread over separate scheduled calls
 * so that the loading picture is on screen before the slow reading starts.
 */
#include "map/login_page.h"

#include <fmt/core.h>

#include "map/map_picture.h"

namespace wobble {
namespace {

constexpr double kButtonInset = 160;
constexpr double kLoadingSeconds = 2;

// The map is built in a single step, so its large pictures are read while the loading picture shows.
void preloadMap(const Services& services) {
  // The paths must match those that the map's own code asks for. A picture missing from these
  // lists would still load, but during the step that builds the map.
  PictureCache& pictures = services.director.pictures();
  for (int slice = 1; slice <= kMapSlices; ++slice) pictures.preload(mapSlicePicture(slice));
  for (int level = 1; level <= levelsCount; ++level) pictures.preload(fmt::format("mapLine/line/{:02}.png", level));
  for (const std::string& path : {mapEffectPicture("snow"), REPATHBJ + "mapSide.png", REPATHBJ + "curQuan.png",
                                  services.translation.picture(REPATHBJ + "comingSoon"), REPATHENTITY + "weiboFlag.png",
                                  mapEffectPicture("movingTree"), mapEffectPicture("tree1"), mapEffectPicture("tree2"),
                                  mapEffectPicture("twinkle"), mapEffectPicture("cloud1")}) {
    pictures.preload(path);
  }
}

void loadAndEnterMap(Services& services) {
  preloadMap(services);
  services.schedule.delayRunEx(
      0.01, [&services](MapEntry mode) { services.scene.mapEntry(mode); }, MapEntry::FromStartScreen);
}

}  // namespace

LoginPage::LoginPage(Services& services) : Layer(services.director), services_(services) {
  setPosition(services.res.origin);
  services.music.cueTrack(Track::Menu);
  add<Sprite>({.at = services.res.screenCentre()}, services.translation.picture(REPATHBJ + "loginBg"));
  addStartButton();
  setUpdate([this] { services_.music.resumeOnCue(++frame_); });
}

void LoginPage::addStartButton() {
  // Called once for each face, since the two faces are separate nodes and each needs its own plate
  // and caption.
  const auto face = [this] {
    auto plate = std::make_unique<Sprite>(director(), REPATHAN + "loginBtnBg.png");
    plate->add<Sprite>({.at = plate->size().centre()}, REPATHAN + "loginBtn.png");
    return plate;
  };
  auto& button = add<Menu>({}).add<MenuItem>(
      {.at = {services_.res.screenWidth - kButtonInset, kButtonInset}, .scale = 0.9},
      MenuItem::Faces{.normal = face(), .pressed = face()}, [this](int, MenuItem& item) { startLoading(item); });
  // The scale of 0.9 is only the starting point; after the first pulse the button swings between
  // 1.0 and 1.2.
  button.runAction(repeatForever(sequence(scaleTo(0.5, 1.2), scaleTo(0.5, 1.0))));
}

// The button is disabled first, so that a second tap cannot schedule a second load. The scheduled
// call holds a reference to the services and not to this page, so it does not depend on the page
// still being there.
void LoginPage::startLoading(MenuItem& button) {
  button.setEnabled(false);
  services_.music.soundButtons();
  add<Sprite>({.at = services_.res.screenCentre()}, REPATHBJ + "loading.jpg");
  // The wait begins a step later, once the picture has been drawn.
  services_.schedule.delayRun(kStepSeconds + kLoadingSeconds, [&services = services_] { loadAndEnterMap(services); });
}

}  // namespace wobble
