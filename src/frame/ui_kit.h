#pragma once

// The buttons and motions that all screens share. Including this brings in the engine's nodes, without their prefix.

#include <memory>
#include <string>

#include "engine/director.h"
#include "engine/label.h"
#include "engine/menu.h"
#include "engine/sprite.h"
#include "frame/format.h"
#include "frame/log.h"
#include "frame/services.h"

namespace wobble {

using namespace engine;  // NOLINT(google-build-using-namespace)

constexpr int kBoxDepth = 20;    // Of a box on its opener, and of the dimming sprite that is added just before it.
constexpr int kDimmingTag = 88;  // Reserved on every layer that opens boxes.
constexpr int kCaptionTag = 1;   // On each face of a button.
constexpr int kGoldIconTag = 2;  // On each face of a price button.
constexpr double kCaptionSize = 30;

// The style of every label: `add<Label>({.at = place}, text, gameFont(24))`.
TextStyle gameFont(double size, Color color = {}, Size box = {}, Align align = Align::Centre);

// Endless wobbles about a scale. The second kind never gets wider than that.
ActionPtr getFangAction(double scaleX, double scaleY);
ActionPtr getChangAction(double scaleX, double scaleY);
// What close buttons do in place of a wobble: nothing.
ActionPtr getcloseFangAction();

// A panel of the battle's HUD that slides in from above the screen.
class Sheet : public Sprite {
 public:
  using Sprite::Sprite;

  bool isMovingOut = false;
};

enum class AfterSlide { Hide, Remove };

namespace util {

// A button that grows when pressed if both pictures are the same, and that shows nothing while it is disabled.
// The caption is a picture if it ends in ".png" or ".jpg", else a text; it may be empty.
std::unique_ptr<MenuItem> createUnitItem(const Services& services, const std::string& normalPicture,
                                         const std::string& pressedPicture, const std::string& caption,
                                         MenuItem::Handler handler, Color color = {}, double fontSize = kCaptionSize);

// The usual case of that: one picture, and a caption or none.
std::unique_ptr<MenuItem> createButton(const Services& services, const std::string& picture, MenuItem::Handler handler,
                                       const std::string& caption = {});

// The same from faces that the caller has made and scaled.
std::unique_ptr<MenuItem> createUnitItemWithSprite(std::unique_ptr<Sprite> normal, std::unique_ptr<Sprite> pressed,
                                                   const std::string& caption, MenuItem::Handler handler,
                                                   Color color = {}, double fontSize = kCaptionSize);

// A button with a coin and a price.
std::unique_ptr<MenuItem> createShopItem(const Services& services, Amount price, MenuItem::Handler handler);

// The button that begins a battle; it looks the same while it is disabled.
std::unique_ptr<MenuItem> createBeginItemWithSprite(const Services& services, std::unique_ptr<Sprite> normal,
                                                    std::unique_ptr<Sprite> pressed, MenuItem::Handler handler);

// Dims a layer that is about to add a box at `kBoxDepth`.
void InitandAddMenghui(const Services& services, Node& opener);
// Ends the dimming; the box must still be a child of its opener.
void RemoveMenghui(const Node& box);

// Neither stops a slide that is under way.
void sheetShiftOut(const Services& services, Sheet& sheet, AfterSlide after);
void sheetShiftIn(const Services& services, Sheet& sheet, double y);

// The cached frames prefix + "1.png", "2.png" and so on, up to the first gap. Negative loops never end.
Animation createAnimationWithSingleFrameN(const Services& services, const std::string& prefix, double secondsPerFrame,
                                          int loops, bool restore);

}  // namespace util
}  // namespace wobble
