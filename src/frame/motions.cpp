/*
 * Builds the interface's shared movements: endless wobbles, the dimming behind boxes, sheets that
 * slide in from above and out again, and animations made of numbered pictures. Dimmings are found
 * again by `kDimmingTag` and their place among the siblings, so each must be added before its box.
 */
#include <algorithm>

#include "frame/ui_kit.h"

namespace wobble {
namespace {

constexpr double kSwingSeconds = 0.55;
constexpr double kSlideSeconds = 0.2;
constexpr double kDimmingSeconds = 0.2;
constexpr double kSheetParking = 70;  // How far above the screen a sheet waits.

// Width and height swing in opposite directions around the given scale. For scale 2 and `widest`
// 1.05 the node goes to 1.9 by 2.1, then to 2.1 by 1.9, in 1.1 seconds a round.
ActionPtr wobbleAbout(Vec2 scale, double widest) {
  return repeatForever(sequence(scaleTo(kSwingSeconds, Vec2{0.95 * scale.x, 1.05 * scale.y}),
                                scaleTo(kSwingSeconds, Vec2{widest * scale.x, 0.95 * scale.y})));
}

}  // namespace

ActionPtr getFangAction(double scaleX, double scaleY) {
  return wobbleAbout({scaleX, scaleY}, 1.05);
}

ActionPtr getChangAction(double scaleX, double scaleY) {
  return wobbleAbout({scaleX, scaleY}, 1);
}

ActionPtr getcloseFangAction() {
  return delay(0);
}

namespace util {

void InitandAddMenghui(const Services& services, Node& opener) {
  const Res& res = services.res;
  // The larger of a ratio and its inverse is at least 1: widths of 640 and 960 give 1.5. Dividing
  // by the opener's horizontal scale, which must not be zero, offsets that scale; at 0.5 the
  // picture gets 3.
  const double cover = std::max(res.winsizeWidth / res.FramesizeWidth, res.FramesizeWidth / res.winsizeWidth);
  auto& dimming = opener.add<Sprite>(
      {.at = res.screenCentre(), .depth = kBoxDepth, .tag = kDimmingTag, .scale = cover / opener.scale().x},
      REPATHBJ + "menghui.png");
  dimming.runAction(fadeIn(kDimmingSeconds));
}

void RemoveMenghui(const Node& box) {
  if (box.parent() == nullptr) return;
  // Where two boxes are open at once, each has its own dimming just behind it.
  Node* dimming = nullptr;
  for (const auto& sibling : box.parent()->children()) {
    // Among the children dimming, A, dimming, B, this stops at A with the first dimming and at B
    // with the second. If none precedes the box, the search goes on past it.
    if (sibling.get() == &box && dimming != nullptr) break;
    if (sibling->tag() == kDimmingTag) dimming = sibling.get();
  }
  // Removed only after the loop, which must not have the list of children change under it.
  if (dimming != nullptr) dimming->removeFromParent();
}

void sheetShiftOut(const Services& services, Sheet& sheet, AfterSlide after) {
  const Vec2 parked{sheet.position().x, services.res.screenHeight + kSheetParking + services.res.DistanceY};
  sheet.isMovingOut = true;
  sheet.runAction(sequence(moveTo(kSlideSeconds, parked), hide(), call([&sheet, after] {
                             sheet.isMovingOut = false;
                             // Comes last, since removal may destroy the sheet that the flag above
                             // is written to.
                             if (after == AfterSlide::Remove) sheet.removeFromParent();
                           })));
}

void sheetShiftIn(const Services& services, Sheet& sheet, double y) {
  // Sliding out ended by hiding the sheet, so it has to be shown again first.
  sheet.setVisible(true);
  sheet.runAction(moveTo(kSlideSeconds, {sheet.position().x, y + services.res.origin.y + services.res.DistanceY}));
}

Animation createAnimationWithSingleFrameN(const Services& services, const std::string& prefix, double secondsPerFrame,
                                          int loops, bool restore) {
  Animation animation{.secondsPerFrame = secondsPerFrame, .loops = loops, .restore = restore};
  const PictureCache& cache = services.director.pictures();
  // Frames count from 1 and end at the first gap: with pictures 1, 2 and 4, two are taken. With no
  // picture 1 the animation is empty.
  while (const SpriteFrame* frame = cache.findFrame(prefix + std::to_string(animation.frames.size() + 1) + ".png")) {
    animation.frames.push_back(*frame);
  }
  return animation;
}

}  // namespace util
}  // namespace wobble
