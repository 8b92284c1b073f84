#pragma once

#include <vector>

#include "frame/ui_kit.h"

namespace wobble {

// Now and then lets a star twinkle on one of the map's fixed points that is in view.
class Twinkles {
 public:
  Twinkles(const Services& services, Node& container);

  // Nothing twinkles until the player has scrolled.
  void noteScroll() { hasScrolled_ = true; }
  // Visits one point a step.
  void update();

 private:
  struct Point {
    Vec2 place;
    int canBeeNextCount = -1;  // Visits that must pass before it twinkles again.
  };

  Point* pointInView(int index);
  void visit(Point& point);

  const Services& services_;
  Node& container_;
  std::vector<Point> points_;
  bool hasScrolled_ = false;
  int wait_ = 0;
  int cursor_ = 0;
};

}  // namespace wobble
