#pragma once

#include "boxes/audio_switch.h"
#include "boxes/box.h"

namespace wobble {

// The switches for music and sound, and the way to the help box.
class GameSettingBox : public Box {
 public:
  static std::unique_ptr<Box> entry(Services& services);

  explicit GameSettingBox(Services& services);

 private:
  void addSwitch(Channel channel, const std::string& icon, double x);
  void openHelp();
};

}  // namespace wobble
