/*
 * Builds menu buttons out of a normal and a pressed face, each a sprite that carries its caption
 * or icons as children. Most builders end in `captionedButton`, which decorates both faces and
 * adds an empty one for the disabled state. `createShopItem` decorates the faces of a finished
 * button instead, and `createBeginItemWithSprite` assembles its item directly.
 */
#include "frame/ui_kit.h"

namespace wobble {
namespace {

// Applies where both faces use the same picture, which would otherwise look alike when pressed.
constexpr double kPressedScale = 1.1;
constexpr double kPressedFontGrowth = 2;

std::unique_ptr<Sprite> makeFace(const Services& services, const std::string& picture, double scale) {
  auto face = std::make_unique<Sprite>(services.director, picture);
  face->setScale(scale);
  return face;
}

// A place on a face: a share of its width, at half its height, and then the offset.
Vec2 placeOn(const Node& face, double shareOfWidth, Vec2 offset) {
  return Vec2{face.size().width * shareOfWidth, face.size().height / 2} + offset;
}

void addCaption(Node& face, const std::string& caption, const TextStyle& style, Placement placement) {
  // Overwrites whatever position the caller gave; its depth, tag and other settings are kept.
  placement.at = placeOn(face, 0.5, {-2, 2});
  // The ending decides what the caption is: "start.png" is loaded as a picture, "Start" becomes a
  // label, and an empty caption adds nothing. The style matters for labels alone.
  if (caption.ends_with(".png") || caption.ends_with(".jpg")) {
    face.add<Sprite>(placement, caption);
  } else if (!caption.empty()) {
    face.add<Label>(placement, caption, style);
  }
}

// The button shows nothing while it is disabled.
std::unique_ptr<MenuItem> captionedButton(MenuItem::Faces faces, const std::string& caption, TextStyle style,
                                          const Placement& placement, MenuItem::Handler handler) {
  // Taken before the faces are moved into the item. Both the normal and the pressed face must be
  // there, as they are used without a check.
  Director& director = faces.normal->director();
  addCaption(*faces.normal, caption, style, placement);
  // Changed between the two captions, so a label of size 30 on the normal face is 32 on the
  // pressed one.
  style.size += kPressedFontGrowth;
  addCaption(*faces.pressed, caption, style, placement);
  // Without a texture `Sprite::draw` returns early, which is what makes the disabled button
  // vanish.
  faces.disabled = std::make_unique<Sprite>(director);
  return std::make_unique<MenuItem>(director, std::move(faces), std::move(handler));
}

}  // namespace

TextStyle gameFont(double size, Color color, Size box, Align align) {
  return {.font = "FZJingHeiS-R-GB.ttf", .size = size, .color = color, .box = box, .align = align};
}

namespace util {

std::unique_ptr<MenuItem> createUnitItem(const Services& services, const std::string& normalPicture,
                                         const std::string& pressedPicture, const std::string& caption,
                                         MenuItem::Handler handler, Color color, double fontSize) {
  // Two different pictures already show the press, so the second keeps its natural scale.
  const double pressedScale = normalPicture == pressedPicture ? kPressedScale : 1;
  return captionedButton({makeFace(services, normalPicture, 1), makeFace(services, pressedPicture, pressedScale)},
                         caption, gameFont(fontSize, color), {.depth = 1, .tag = kCaptionTag}, std::move(handler));
}

std::unique_ptr<MenuItem> createButton(const Services& services, const std::string& picture, MenuItem::Handler handler,
                                       const std::string& caption) {
  // Passing the picture twice is what selects the enlarged pressed face.
  return createUnitItem(services, picture, picture, caption, std::move(handler));
}

std::unique_ptr<MenuItem> createUnitItemWithSprite(std::unique_ptr<Sprite> normal, std::unique_ptr<Sprite> pressed,
                                                   const std::string& caption, MenuItem::Handler handler, Color color,
                                                   double fontSize) {
  // The sprites are used at the scale they come with. The empty placement means that this caption
  // has no `kCaptionTag`, so code that looks for captions by that tag cannot count on it here.
  return captionedButton({std::move(normal), std::move(pressed)}, caption, gameFont(fontSize, color), {},
                         std::move(handler));
}

std::unique_ptr<MenuItem> createShopItem(const Services& services, Amount price, MenuItem::Handler handler) {
  auto item = createButton(services, REPATHAN + "redBtnBg.png", std::move(handler));
  // Both faces get their own icon and price, so that neither goes missing while the button is
  // pressed. The price has size 36 on both, without the growth that captions get.
  for (Node* face : {&item->normalFace(), &item->pressedFace()}) {
    // On a face 200 wide and 80 high the icon goes to 200 * 0.25 + 30 = 80 across and 38 up, and
    // the price to 150 - 35 = 115 across and 42 up.
    face->add<Sprite>({.at = placeOn(*face, 0.25, {30, -2}), .depth = 1, .tag = kGoldIconTag, .scale = 0.7},
                      REPATHAN + "gold.png");
    face->add<Label>({.at = placeOn(*face, 0.75, {-35, 2}), .depth = 1, .tag = kCaptionTag}, std::to_string(price),
                     gameFont(36));
  }
  return item;
}

// The player's language stands beside the English, unless it is English.
std::unique_ptr<MenuItem> createBeginItemWithSprite(const Services& services, std::unique_ptr<Sprite> normal,
                                                    std::unique_ptr<Sprite> pressed, MenuItem::Handler handler) {
  const std::string english = REPATHAN + "beginBattle_en.png";
  const std::string own = services.translation.picture(REPATHAN + "beginBattle");
  // Borrows the sprites while this function still owns them; the decorating has to come before
  // they are moved into the item below, which leaves both pointers null.
  for (Sprite* face : {normal.get(), pressed.get()}) {
    // Compares paths, so the translation has to answer with exactly the English path for the
    // single picture to be chosen. On a face 300 wide that one sits at 150; otherwise the two sit
    // at 100 and 200.
    if (own == english) {
      face->add<Sprite>({.at = placeOn(*face, 0.5, {0, 2})}, english);
    } else {
      face->add<Sprite>({.at = placeOn(*face, 1.0 / 3, {0, 2})}, own);
      face->add<Sprite>({.at = placeOn(*face, 2.0 / 3, {0, 2})}, english);
    }
  }
  return std::make_unique<MenuItem>(services.director, MenuItem::Faces{std::move(normal), std::move(pressed)},
                                    std::move(handler));
}

}  // namespace util
}  // namespace wobble
