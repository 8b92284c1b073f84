/*
 * Slides a container along one axis behind a clipping window. While a finger holds it, `drag`
 * moves the container and `glide`, run once a step, merely measures the speed. After the release
 * `glide` does the moving, wearing the speed down and pulling any overshoot back. The offset is
 * read from the container's position, so there is no second copy to keep in step.
 */
#include "engine/scroll_view.h"

#include <algorithm>
#include <utility>

namespace engine {
namespace {

constexpr double kFriction = 0.94;      // The share of its speed that a glide keeps each step.
constexpr double kRestingSpeed = 0.3;   // Units a step.
constexpr double kSpring = 0.2;         // The share of an overshoot that is taken back each step.
constexpr double kDragBeyondEnd = 0.4;  // Past an end the container lags behind the finger.
constexpr double kSpeedSmoothing = 0.5;

}  // namespace

ScrollView::ScrollView(Director& director, Size viewSize, Size contentSize, Direction direction)
    : Node(director), container_(add<Node>({})), direction_(direction) {
  setSize(viewSize);
  setAnchor({0, 0});
  setClipsChildren(true);
  container_.setSize(contentSize);
  container_.setAnchor({0, 0});
  // No `cancelled` is set, so a cancelled touch also reaches `ended` and clears `held_`; otherwise
  // the view would stay held and not glide.
  setTouchHandler({.priority = kWidgetPriority,
                   .began = [this](Vec2 point) { return grab(point); },
                   .moved = [this](Vec2 point) { drag(point); },
                   .ended = [this](Vec2) { held_ = false; }});
  setUpdate([this] { glide(); });
}

double ScrollView::leastOffset() const {
  const Size content = container_.size();
  // A window of 300 over content of 1000 gives -700. Content shorter than the window gives 0, so
  // both ends coincide.
  return std::min(0.0, along({size().width - content.width, size().height - content.height}));
}

void ScrollView::setOffset(double offset) {
  speed_ = 0;
  place(std::clamp(offset, leastOffset(), 0.0));
}

double ScrollView::overshoot() const {
  // Signed: with a least offset of -700, an offset of 20 gives 20 and one of -730 gives -30.
  return offset() - std::clamp(offset(), leastOffset(), 0.0);
}

void ScrollView::place(double offset) {
  const Vec2 now = container_.position();
  container_.setPosition(direction_ == Direction::Horizontal ? Vec2{offset, now.y} : Vec2{now.x, offset});
}

void ScrollView::scrollBy(double distance) {
  place(offset() + distance);
  if (onScroll_) onScroll_();
}

Claim ScrollView::grab(Vec2 point) {
  if (!isHitBy(point)) return Claim::Refuse;
  held_ = true;
  speed_ = 0;
  draggedThisStep_ = 0;
  finger_ = along(toScreen().unapply(point));
  return Claim::Share;
}

void ScrollView::drag(Vec2 point) {
  const double now = along(toScreen().unapply(point));
  const double distance = now - std::exchange(finger_, now);
  draggedThisStep_ += distance;
  // The overshoot is taken before the move, so the drag that crosses an end still counts in full.
  scrollBy(overshoot() == 0 ? distance : distance * kDragBeyondEnd);
}

void ScrollView::glide() {
  if (held_) {
    // Moves halfway to the latest distance: drags of 10 a step give 5, 7.5, 8.75. A finger that
    // rests halves the speed each step, so letting go after a pause hardly glides.
    speed_ += (std::exchange(draggedThisStep_, 0) - speed_) * kSpeedSmoothing;
    return;
  }
  const double beyond = overshoot();
  speed_ *= beyond == 0 ? kFriction : kDragBeyondEnd;
  if (std::abs(speed_) < kRestingSpeed) speed_ = 0;
  // An overshoot of 20 is pulled back by 4. Below one unit the whole rest goes at once, as a fixed
  // share would keep creeping towards the end and calling the handler.
  const double pullBack = std::abs(beyond) < 1 ? beyond : beyond * kSpring;
  if (speed_ != 0 || beyond != 0) scrollBy(speed_ - pullBack);
}

}  // namespace engine
