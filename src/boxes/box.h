#pragma once

#include <functional>
#include <memory>
#include <string>

#include "boxes/opener_buttons.h"
#include "frame/ui_kit.h"

namespace wobble {

// The colours of words on cream.
constexpr Color kInk{84, 44, 18};
constexpr Color kHeadingInk{178, 88, 20};

// How long a box takes to grow out of a button or to shrink back into it, and the sizes at either end.
constexpr double kZoomSeconds = 0.2;
constexpr double kTinyScale = 0.01;
constexpr double kSmallScale = 0.05;
constexpr double kGrownScale = 0.85;
// The small boxes stand this far above the middle of the screen, to leave room for the button below them.
constexpr Vec2 kBoxRaise{0, 35};

// Where the map shows its counters and its side buttons, from the left edge of the screen.
constexpr double kEnergyCounterX = 40, kGoldCounterX = 240, kSideButtonX = 85;

// The button stays too small to hit for `wait` seconds, then grows and wobbles about the given width.
void popIn(Node& button, double wait, double wobbleWidth = 1);

// A modal pop-up: it cancels a touch that is under way and swallows every other until it is gone.
// The box is as large as the screen and scales about its middle, so it can open boxes itself as any layer does.
// What it shows lies on `content`, whose origin is that middle.
class Box : public Node {
 public:
  explicit Box(Services& services);

  // Dims the opener and puts the box over it, in the middle of the screen.
  static Box& openOver(Node& opener, std::unique_ptr<Box> box);
  // The same over an opener that is dimmed already.
  static Box& placeOver(Node& opener, std::unique_ptr<Box> box);

  // These are for the opener, straight after `openOver`. Places are in the opener's space.
  void dropIn();
  // Ends `raise` above the middle of the screen.
  void growFrom(Vec2 place, double startScale, Vec2 raise = {});

 protected:
  Node& content() const { return content_; }
  Sprite& addPicture(const std::string& path, Vec2 at = {}, int depth = 0);
  Label& addText(std::string text, Vec2 at, TextStyle style);
  MenuItem& addButton(std::unique_ptr<MenuItem> button, Vec2 at);
  void addCloseButton(Vec2 at, std::function<void()> onClose);
  // A button's handler that plays the button sound and then acts.
  MenuItem::Handler clicking(std::function<void()> action) const;

  // From now on no button of the box does anything.
  void disableButtons();
  // The first step of every close: the opener gets its light and its buttons back.
  void dismiss(Comeback buttons = Comeback::Growing);
  // The last step of every close.
  void vanish();
  // `dismiss`, shrink into a place of the opener's, and `vanish`.
  void closeInto(Vec2 place, double endScale, std::function<void()> whenGone = {});

  Services& services_;

 private:
  Node& content_;
  Menu& menu_;
};

}  // namespace wobble
