#pragma once

#include <functional>

#include "engine/node.h"

namespace engine {

// A window onto a larger container that the finger drags along one axis; it glides on and bounces at the ends.
// It is placed by its lower left corner, and shares its touches with the handlers asked after it.
class ScrollView : public Node {
 public:
  enum class Direction { Horizontal, Vertical };

  ScrollView(Director& director, Size viewSize, Size contentSize, Direction direction);

  Node& container() const { return container_; }
  // The container's position along the axis: from `leastOffset` to 0, and beyond only while it bounces.
  double offset() const { return along(container_.position()); }
  double leastOffset() const;
  // Jumps there, as far as the ends allow, and stops gliding.
  void setOffset(double offset);
  // Called whenever a drag, a glide or a bounce has moved the container.
  void setScrollHandler(std::function<void()> handler) { onScroll_ = std::move(handler); }

 private:
  double along(Vec2 vector) const { return direction_ == Direction::Horizontal ? vector.x : vector.y; }
  double overshoot() const;
  void place(double offset);
  void scrollBy(double distance);
  Claim grab(Vec2 point);
  void drag(Vec2 point);
  void glide();

  Node& container_;
  Direction direction_;
  std::function<void()> onScroll_;
  bool held_ = false;
  double finger_ = 0;
  double draggedThisStep_ = 0;
  double speed_ = 0;  // Units a step.
};

}  // namespace engine
