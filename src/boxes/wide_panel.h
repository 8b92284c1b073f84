#pragma once

#include "boxes/box.h"

namespace wobble {

// The board that the calendar and the wardrobe share, with its title and its close button.
class WidePanel : public Box {
 protected:
  static constexpr double kBoardWidth = 889;

  WidePanel(Services& services, const std::string& title) : Box(services) {
    addPicture(REPATHBJ + "blueBG.png");
    addPicture(services.translation.picture(REPATHBJ + title), {0, 252}, 2);
    addPicture(REPATHBJ + "boxXG2.png", {408, -242}, 2);
    addCloseButton({424, 256}, [this] { close(); });
  }

 private:
  virtual void close() = 0;
};

}  // namespace wobble
