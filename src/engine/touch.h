#pragma once

#include <functional>

#include "engine/geometry.h"

namespace engine {

enum class TouchPhase { Began, Moved, Ended, Cancelled };

// A handler's answer to the start of a touch.
enum class Claim {
  Refuse,   // It hears no more of this touch.
  Share,    // It hears the rest, and the next handler is asked too.
  Swallow,  // It hears the rest, and no later handler is asked.
};

// Menus, scroll views and modal layers all listen at this priority.
constexpr int kWidgetPriority = -128;

// A node's ear for the one touch. Lower priorities are asked first; among equals, whoever joined the scene last, so
// children come before their parent and a box before what it covers. Points are in design units.
struct TouchHandler {
  int priority = 0;
  std::function<Claim(Vec2)> began;
  std::function<void(Vec2)> moved;
  std::function<void(Vec2)> ended;
  std::function<void(Vec2)> cancelled;  // Without it, a cancelled touch is an ended one.
  bool modal = false;                   // A touch that is under way when the node joins the scene ends as cancelled.
};

}  // namespace engine
