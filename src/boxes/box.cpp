#include "boxes/box.h"

#include <utility>

#include "battle/tags.h"

namespace wobble {
namespace {

constexpr int kMenuDepth = 10;
constexpr double kUnhittableScale = 0.001;
constexpr double kPopInSeconds = 0.3;
constexpr double kDropSeconds = 0.5;

// The menus of both openers number their buttons from 1 to 5.
constexpr int kLastButtonTag = 5;

void disableMenus(Node& node) {
  if (auto* menu = dynamic_cast<Menu*>(&node)) menu->setEnabled(false);
  for (const auto& child : node.children()) disableMenus(*child);
}

}  // namespace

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
  setTouchHandler({.priority = kWidgetPriority, .began = [](Vec2) { return Claim::Swallow; }});
}

Box& Box::openOver(Node& opener, std::unique_ptr<Box> box) {
  util::InitandAddMenghui(box->services_, opener);
  const bool isNested = dynamic_cast<Box*>(&opener) != nullptr;
  box->setPosition(isNested ? opener.size().centre()
                            : opener.toScreen().unapply(opener.director().visibleArea().centre()));
  return opener.addChild(std::move(box), kBoxDepth);
}

Box& Box::hideOpenerButtons(OpenerButtons buttons) {
  const bool onMap = buttons == OpenerButtons::SideMenu;
  const Node* menu = parent()->childByTag(onMap ? kSideMenuTag : tag::kBattleMenu);
  for (int number = 1; menu != nullptr && number <= kLastButtonTag; ++number) {
    Node* button = menu->childByTag(number);
    if (button == nullptr) continue;
    hiddenButtons_.push_back({*button, onMap && number != kSettingsButtonTag ? kSideButtonScale : 1});
    if (!onMap && number == tag::kPauseButton) continue;
    // A box that is closed before the button has shrunk leaves it in view.
    button->runAction(sequence(scaleTo(kZoomSeconds, kTinyScale), call([button, box = Handle<Box>(*this)] {
                                 if (box && !box->dismissed_) button->setVisible(false);
                               })));
  }
  return *this;
}

void Box::dropIn() {
  const Vec2 place = position();
  setPosition(place + Vec2{0, size().height / parent()->scale().y});
  runAction(moveTo(kDropSeconds, place, ease::backInOut));
}

void Box::growFrom(Vec2 place, double startScale, Vec2 raise) {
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

void Box::dismiss() {
  dismissed_ = true;
  disableButtons();
  stopAllActions();
  for (const auto& [button, scale] : hiddenButtons_) {
    if (!button) continue;
    button->setVisible(true);
    button->runAction(scaleTo(kZoomSeconds, scale));
  }
  util::RemoveMenghui(*this);
}

void Box::dismissAtOnce() {
  for (const auto& [button, scale] : hiddenButtons_) {
    if (button) button->setScale(scale);
  }
  dismiss();
  removeFromParent();
}

void Box::vanish() {
  removeFromParent();
  director().purgeCachedData();
}

void Box::closeInto(Vec2 place, double endScale, std::function<void()> whenGone) {
  dismiss();
  runAction(sequence(together(moveTo(kZoomSeconds, place), scaleTo(kZoomSeconds, endScale)),
                     call([this, whenGone = std::move(whenGone)] {
                       if (whenGone) whenGone();
                       vanish();
                     })));
}

}  // namespace wobble
