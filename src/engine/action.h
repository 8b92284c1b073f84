#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "engine/easing.h"
#include "engine/geometry.h"

namespace engine {

class Node;
struct Animation;

// Something that a node does over time.
class Action {
 public:
  virtual ~Action() = default;
  // Begins, or begins again, from the node's present state.
  virtual void start(Node& node) = 0;
  // Returns the seconds left over once it has finished. `stopped` turns true when a callback stops it half-way.
  virtual std::optional<double> advance(Node& node, double seconds, const bool& stopped) = 0;
};

using ActionPtr = std::unique_ptr<Action>;

ActionPtr moveTo(double seconds, Vec2 place, Easing easing = ease::linear);
ActionPtr moveBy(double seconds, Vec2 offset, Easing easing = ease::linear);
// Along the cubic curve from where the node is; the three points are in its parent's space.
ActionPtr curveTo(double seconds, Vec2 control1, Vec2 control2, Vec2 end);
ActionPtr scaleTo(double seconds, double scale, Easing easing = ease::linear);
ActionPtr scaleTo(double seconds, Vec2 scale, Easing easing = ease::linear);
// Degrees clockwise; it turns all the way, not by the shorter side.
ActionPtr rotateTo(double seconds, double degrees);
ActionPtr rotateBy(double seconds, double degrees);
ActionPtr skewTo(double seconds, double degrees);
// From clear to solid, whatever the opacity was.
ActionPtr fadeIn(double seconds);
// From the present opacity to clear.
ActionPtr fadeOut(double seconds);
// For a sprite only.
ActionPtr animate(const Animation& animation);
ActionPtr delay(double seconds);

ActionPtr call(std::function<void()> callback);
ActionPtr show();
ActionPtr hide();
ActionPtr removeSelf();

// One after the other; time left over by a step goes to the next.
ActionPtr sequence(std::vector<ActionPtr> steps);
// All at once, for as long as the longest takes.
ActionPtr together(std::vector<ActionPtr> parts);
ActionPtr repeat(int times, ActionPtr action);
ActionPtr repeatForever(ActionPtr action);

template <class... Rest>
std::vector<ActionPtr> listOf(ActionPtr first, Rest... rest) {
  std::vector<ActionPtr> list;
  list.push_back(std::move(first));
  (list.push_back(std::move(rest)), ...);
  return list;
}

template <class... Rest>
ActionPtr sequence(ActionPtr first, Rest... rest) {
  return sequence(listOf(std::move(first), std::move(rest)...));
}

template <class... Rest>
ActionPtr together(ActionPtr first, Rest... rest) {
  return together(listOf(std::move(first), std::move(rest)...));
}

}  // namespace engine
