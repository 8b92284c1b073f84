#pragma once

// What the tests of the boxes do again and again.

#include <gmock/gmock.h>

#include "boxes/box.h"
#include "support/test_game.h"

namespace wobble {

// A game on the map, with whatever opened by itself closed again.
class BoxGame : public TestGame {
 public:
  explicit BoxGame(const TestSetup& setup = {}) : TestGame(setup) { settleOnMap(); }

  void settleOnMap() {
    openMap();
    wait(1);
    while (shows("closeBtn.png")) press("closeBtn.png");
  }

  // Taps, and waits for whatever opens or closes.
  void press(std::string_view pictureName) {
    tapPicture(pictureName);
    wait(0.6);
  }

  void doubleTap(std::string_view pictureName) {
    const Vec2 place = picture(pictureName).box.centre();
    tap(place);
    // The second tap follows the button, which may be on its way out.
    tap(shows(pictureName) ? picture(pictureName).box.centre() : place);
  }
};

}  // namespace wobble
