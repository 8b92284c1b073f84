/*
 * Builds a button that flips the music or sound setting and shows an off mark while the setting is
 * off. The handler reads the setting through a reference after toggling, so the mark follows the
 * new state; the services therefore have to outlive the button.
 */
#include "boxes/audio_switch.h"

namespace wobble {
namespace {

constexpr int kOffMarkTag = 1;

}  // namespace

std::unique_ptr<MenuItem> createAudioSwitch(const Services& services, Channel channel, Track track,
                                            const SwitchLook& look) {
  const bool& isOn = channel == Channel::Music ? services.infoSours.music : services.infoSours.sound;
  const auto toggle = [&music = services.music, &isOn, channel, track](int, MenuItem& button) {
    music.soundButtons();  // First, so that switching the sound off still clicks and switching it on does not.
    if (channel == Channel::Music) {
      music.toggleMusic(track);
    } else {
      music.toggleSound();
    }
    button.childByTag(kOffMarkTag)->setVisible(!isOn);
  };
  auto button = util::createButton(services, REPATHAN + look.face, toggle, REPATHAN + look.icon);
  button->add<Sprite>({.at = button->size().centre() + look.markOffset, .tag = kOffMarkTag, .visible = !isOn},
                      REPATHAN + look.offMark);
  return button;
}

}  // namespace wobble
