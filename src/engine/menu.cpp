/*
 * Runs buttons that show one of up to three faces, and the menu that finds and holds the button
 * under a finger. A touch passes from `press` through `follow` to `release`, or to `letGo` when it
 * is cancelled. The held item is kept in a handle, so one that is removed during the touch reads
 * as empty.
 */
#include "engine/menu.h"

#include <cmath>

#include "engine/scroll_view.h"

namespace engine {
namespace {

// A button that waits to grow, or has shrunk away, is out of reach even for a touch on its very middle.
constexpr double kSpeckScale = 0.01;

}  // namespace

MenuItem::MenuItem(Director& director, Faces faces, Handler handler) : Node(director), handler_(std::move(handler)) {
  // Must precede the move below, which empties `faces.normal`.
  setSize(faces.normal->boundingBox().size());
  normal_ = addFace(std::move(faces.normal));
  pressed_ = faces.pressed ? addFace(std::move(faces.pressed)) : normal_;
  disabled_ = faces.disabled ? addFace(std::move(faces.disabled)) : normal_;
  showFace();
}

Node* MenuItem::addFace(std::unique_ptr<Node> face) {
  face->setPosition(size().centre());
  // The negative depth keeps the faces behind children added to the button at depth 0.
  return &addChild(std::move(face), -1);
}

void MenuItem::setEnabled(bool enabled) {
  enabled_ = enabled;
  showFace();
}

void MenuItem::setPressed(bool pressed) {
  isPressed_ = pressed;
  showFace();
}

void MenuItem::showFace() {
  const Node* usable = isPressed_ ? pressed_ : normal_;
  const Node* shown = enabled_ ? usable : disabled_;
  // A face that was left out points to the normal one, so comparing pointers keeps the normal face
  // visible when it stands in.
  for (Node* face : {normal_, pressed_, disabled_}) face->setVisible(face == shown);
}

Menu::Menu(Director& director) : Node(director) {
  setTouchHandler({.priority = kWidgetPriority,
                   .began = [this](Vec2 point) { return press(point); },
                   .moved = [this](Vec2 point) { follow(point); },
                   .ended = [this](Vec2) { release(); },
                   .cancelled = [this](Vec2) { letGo(); }});
}

MenuItem* Menu::itemAt(Vec2 screenPoint) const {
  if (!enabled_) return nullptr;
  // Goes from the frontmost child backward. A disabled item is passed over, so an enabled one
  // beneath it can still be pressed.
  for (auto child = children().rbegin(); child != children().rend(); ++child) {
    if (std::abs((*child)->scale().x) <= kSpeckScale || !(*child)->isHitBy(screenPoint)) continue;
    if (auto* item = dynamic_cast<MenuItem*>(child->get()); item != nullptr && item->isEnabled()) return item;
  }
  return nullptr;
}

Claim Menu::press(Vec2 point) {
  MenuItem* item = itemAt(point);
  if (item == nullptr) return Claim::Refuse;
  held_ = *item;
  item->setPressed(true);
  return scrolls() ? Claim::Share : Claim::Swallow;
}

void Menu::follow(Vec2 point) {
  // Letting go empties `held_`, so the next line then does nothing.
  if (scrolls()) letGo();
  if (held_) held_->setPressed(held_->isHitBy(point));
}

void Menu::release() {
  MenuItem* item = held_.get();
  // A wobbling button may have slipped from under a still finger: what counts is whether it looks pressed.
  const bool acts = item != nullptr && item->isPressed_ && item->isEnabled() && item->isVisible() && enabled_;
  // Comes after `acts` is worked out, as it clears the pressed state, and before the handler,
  // which may disable or remove the item.
  letGo();
  if (acts && item->handler_) item->handler_(item->tag(), *item);
}

void Menu::letGo() {
  if (held_) held_->setPressed(false);
  held_ = {};
}

bool Menu::scrolls() const {
  for (const Node* node = parent(); node != nullptr; node = node->parent()) {
    if (dynamic_cast<const ScrollView*>(node) != nullptr) return true;
  }
  return false;
}

}  // namespace engine
