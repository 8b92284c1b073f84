#pragma once

#include <functional>
#include <memory>

#include "engine/node.h"

namespace engine {

// A button of a menu. It shows one of its faces, centred, and is as large as its normal face looks.
class MenuItem : public Node {
 public:
  // Receives the button's tag and the button.
  using Handler = std::function<void(int, MenuItem&)>;

  struct Faces {
    std::unique_ptr<Node> normal;
    std::unique_ptr<Node> pressed;
    std::unique_ptr<Node> disabled;  // Without one, a disabled button shows its normal face.
  };

  MenuItem(Director& director, Faces faces, Handler handler);

  Node& normalFace() const { return *normal_; }
  Node& pressedFace() const { return *pressed_; }
  bool isEnabled() const { return enabled_; }
  void setEnabled(bool enabled);

 private:
  friend class Menu;

  Node* addFace(std::unique_ptr<Node> face);
  void setPressed(bool pressed);
  void showFace();

  Node* normal_ = nullptr;
  Node* pressed_ = nullptr;
  Node* disabled_ = nullptr;
  Handler handler_;
  bool enabled_ = true;
  bool isPressed_ = false;
};

// Takes the touches that land on its visible, enabled items. An item acts when the finger lifts on it.
// Inside a scroll view the menu shares the touch with the view, and a touch that moves presses nothing.
class Menu : public Node {
 public:
  explicit Menu(Director& director);

  MenuItem* item(int tag) const { return childByTag<MenuItem>(tag); }
  bool isEnabled() const { return enabled_; }
  void setEnabled(bool enabled) { enabled_ = enabled; }
  // The item that a touch at the screen point would press.
  MenuItem* itemAt(Vec2 screenPoint) const;

 private:
  Claim press(Vec2 point);
  void follow(Vec2 point);
  void release();
  void letGo();
  bool scrolls() const;

  Handle<MenuItem> held_;
  bool enabled_ = true;
};

}  // namespace engine
