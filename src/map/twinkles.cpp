/*
 * Turns the fixed points into places in the scrolling container and walks through those in view,
 * one a step. The cursor counts visible points, not list entries, so scrolling can change which
 * point it means.
 */
#include "map/twinkles.h"

#include "map/map_picture.h"

namespace wobble {
namespace {

constexpr auto kPoints = std::to_array<Vec2>(
    {{1018, 232}, {1388, 484}, {1626, 240}, {1078, 226}, {1659, 495}, {1938, 447}, {1913, 366}, {2116, 178},
     {2367, 238}, {2237, 412}, {2230, 541}, {2263, 592}, {2671, 505}, {2732, 434}, {2732, 235}, {2805, 200},
     {3239, 281}, {3094, 428}, {3258, 497}, {3405, 199}, {3753, 435}, {3878, 672}, {4300, 249}, {4413, 542},
     {4592, 227}, {4673, 122}, {5057, 359}, {5418, 358}, {5885, 353}});
constexpr int kRestingVisits = 60;
constexpr int kStepsAfterTwinkle = 30;
constexpr double kSpeck = 0.001;

// The sprite removes itself at the end, after 5.4 seconds, so none pile up in the container.
ActionPtr twinkle() {
  return sequence(scaleTo(2, 1.0), scaleTo(0.4, 0.1), scaleTo(0.4, 1.0), scaleTo(0.2, 0.1), scaleTo(0.4, 1.0),
                  together(rotateTo(2, 1440), scaleTo(0.7, kSpeck)), removeSelf());
}

}  // namespace

Twinkles::Twinkles(const Services& services, Node& container) : services_(services), container_(container) {
  for (const Vec2 point : kPoints) points_.push_back({.place = placeOnMap(services.res, point)});
}

void Twinkles::update() {
  // The count runs down to -1, so a wait of 30 skips 31 steps.
  if (wait_ >= 0) {
    --wait_;
  } else if (Point* point = pointInView(cursor_)) {
    visit(*point);
    ++cursor_;
  } else {
    // Past the last visible point the step visits nothing and the round starts again.
    cursor_ = 0;
  }
}

Twinkles::Point* Twinkles::pointInView(int index) {
  if (!hasScrolled_) return nullptr;
  for (Point& point : points_) {
    const double onScreen = point.place.x + container_.position().x;
    // The index drops only for points in view, thanks to the order of the tests: index 2 finds the
    // third visible one.
    if (onScreen >= 0 && onScreen <= services_.res.screenWidth && index-- == 0) return &point;
  }
  return nullptr;
}

void Twinkles::visit(Point& point) {
  if (point.canBeeNextCount >= 0) {
    --point.canBeeNextCount;
  } else if (services_.random.draw() < 50) {
    container_.add<Sprite>({.at = point.place, .scale = kSpeck}, mapEffectPicture("twinkle")).runAction(twinkle());
    point.canBeeNextCount = kRestingVisits;
    wait_ = kStepsAfterTwinkle;
  }
}

}  // namespace wobble
