/*
 * Provides the base for boxes that lie over another node, swallow touches and hold their own
 * pictures, texts and buttons. A box is placed into its opener, which then owns it, and may drop
 * in or grow from a point. Closing first disables the buttons and gives the opener its own back,
 * then plays the way out and removes the box.
 */
#include "boxes/box.h"

#include <utility>

namespace wobble {
namespace {

constexpr int kMenuDepth = 10;
constexpr double kUnhittableScale = 0.001;
constexpr double kPopInSeconds = 0.3;
constexpr double kDropSeconds = 0.5;

void disableMenus(Node& node) {
  if (auto* menu = dynamic_cast<Menu*>(&node)) menu->setEnabled(false);
  for (const auto& child : node.children()) disableMenus(*child);
}

}  // namespace

// The button waits at a scale of 0.001, too small to be hit, then grows to full size and wobbles.
void popIn(Node& button, double wait, double wobbleWidth) {
  button.setScale(kUnhittableScale);
  button.runAction(sequence(delay(wait), scaleTo(kPopInSeconds, 1, ease::in), getChangAction(wobbleWidth, 1)));
}

Box::Box(Services& services)
    : Node(services.director),
      services_(services),
      content_(add<Node>({.at = services.res.screenCentre()})),
      menu_(content_.add<Menu>({.depth = kMenuDepth})) {
  setSize({services.res.screenWidth, services.res.screenHeight});
  setTouchHandler({.priority = kWidgetPriority, .began = [](Vec2) { return Claim::Swallow; }, .modal = true});
}

Box& Box::openOver(Node& opener, std::unique_ptr<Box> box) {
  util::InitandAddMenghui(box->services_, opener);
  return placeOver(opener, std::move(box));
}

Box& Box::placeOver(Node& opener, std::unique_ptr<Box> box) {
  const bool isNested = dynamic_cast<Box*>(&opener) != nullptr;
  // A box is centred within another box, but over any other node the middle of the visible area is
  // converted to that node's coordinates, as it may be scrolled or scaled.
  box->setPosition(isNested ? opener.size().centre()
                            : opener.toScreen().unapply(opener.director().visibleArea().centre()));
  return opener.addChild(std::move(box), kBoxDepth);
}

// Needs a parent, so call it after placing. The height is divided by the parent's scale: 640 at a
// scale of 0.8 gives 800 units, which is 640 on screen.
void Box::dropIn() {
  const Vec2 place = position();
  setPosition(place + Vec2{0, size().height / parent()->scale().y});
  runAction(moveTo(kDropSeconds, place, ease::backInOut));
}

void Box::growFrom(Vec2 place, double startScale, Vec2 raise) {
  // Read before the box is moved to its starting point, which would overwrite it.
  const Vec2 end = position() + raise;
  setPosition(place);
  setScale(startScale);
  runAction(together(moveTo(kZoomSeconds, end), scaleTo(kZoomSeconds, kGrownScale)));
}

Sprite& Box::addPicture(const std::string& path, Vec2 at, int depth) {
  return content_.add<Sprite>({.at = at, .depth = depth}, path);
}

Label& Box::addText(std::string text, Vec2 at, TextStyle style) {
  return content_.add<Label>({.at = at}, std::move(text), std::move(style));
}

MenuItem& Box::addButton(std::unique_ptr<MenuItem> button, Vec2 at) {
  button->setPosition(at);
  return menu_.addChild(std::move(button));
}

void Box::addCloseButton(Vec2 at, std::function<void()> onClose) {
  addButton(util::createButton(services_, REPATHAN + "closeBtn.png", clicking(std::move(onClose))), at)
      .runAction(getcloseFangAction());
}

MenuItem::Handler Box::clicking(std::function<void()> action) const {
  return [&music = services_.music, action = std::move(action)](int, MenuItem&) {
    music.soundButtons();
    action();
  };
}

void Box::disableButtons() {
  disableMenus(*this);
}

void Box::dismiss(Comeback buttons) {
  disableButtons();
  stopAllActions();
  showOpenerButtons(*parent(), buttons);
  util::RemoveMenghui(*this);
}

void Box::vanish() {
  removeFromParent();
  director().purgeCachedData();
}

void Box::closeInto(Vec2 place, double endScale, std::function<void()> whenGone) {
  // Has to come before the closing action, because dismiss() stops all actions of the box.
  dismiss();
  runAction(sequence(together(moveTo(kZoomSeconds, place), scaleTo(kZoomSeconds, endScale)),
                     call([this, whenGone = std::move(whenGone)] {
                       // Runs while the box is still in place.
                       if (whenGone) whenGone();
                       vanish();
                     })));
}

}  // namespace wobble
