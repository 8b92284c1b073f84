/*
 * Keeps scenes on a stack and gives steps, touches and drawing to the top one. Replacing, pushing
 * and popping only queue a change, which `finishStep` applies once actions, timers and updates
 * have run. `runWithScene` fills the stack at once and must come first, since stepping, touching
 * and drawing use the top scene without a check.
 */
#include "engine/director.h"

#include <algorithm>
#include <utility>

namespace engine {
namespace {

Rect visiblePart(Size design, Size frame) {
  // Compares the two aspect ratios without dividing. An 800 × 600 design in a 1600 × 900 frame
  // shows 800 × 450, starting at y = 75.
  const bool isWider = frame.width * design.height > frame.height * design.width;
  const Size visible = isWider ? Size{design.width, frame.height * design.width / frame.width}
                               : Size{frame.width * design.height / frame.height, design.height};
  return {(design.width - visible.width) / 2, (design.height - visible.height) / 2, visible.width, visible.height};
}

}  // namespace

Director::Director(const Platform& platform, Size designSize)
    : designSize_(designSize),
      frameSize_(platform.frameSize),
      visibleArea_(visiblePart(designSize, platform.frameSize)),
      pictures_(platform) {}

void Director::runWithScene(std::unique_ptr<Scene> scene) {
  stack_.push_back(std::move(scene));
}

void Director::replaceScene(std::unique_ptr<Scene> scene) {
  changes_.push_back({.leavesRunningScene = true, .next = std::move(scene)});
}

void Director::pushScene(std::unique_ptr<Scene> scene, double moveInSeconds) {
  const auto steps = static_cast<int>(std::lround(moveInSeconds * kStepsPerSecond));
  changes_.push_back({.leavesRunningScene = false, .next = std::move(scene), .moveInSteps = steps});
}

void Director::popScene() {
  changes_.push_back({.leavesRunningScene = true});
}

void Director::step() {
  ++stepCount_;
  if (moveInStepsLeft_ > 0) {
    --moveInStepsLeft_;
    placeIncomingScene();
  }
  runningScene().runActions();
  scheduler_.step();
  runningScene().runUpdates();
  finishStep();
}

void Director::finishStep() {
  // A change asked for while these are applied lands in the emptied list and waits for the next
  // step.
  for (SceneChange& change : std::exchange(changes_, {})) apply(std::move(change));
  for (const auto& scene : stack_) scene->forgetRemovedNodes();
  removed_.clear();
  if (std::exchange(purgeWanted_, false)) pictures_.purgeUnused();
}

void Director::apply(SceneChange change) {
  if (!change.leavesRunningScene) {
    runningScene().touch(TouchPhase::Cancelled, lastTouchPoint_);
  } else if (change.next || stack_.size() > 1) {
    stack_.pop_back();
  }
  if (change.next) stack_.push_back(std::move(change.next));
  moveInSteps_ = moveInStepsLeft_ = change.moveInSteps;
  placeIncomingScene();
}

void Director::placeIncomingScene() {
  // With 15 of 30 steps left, an area 800 wide puts the scene at x = 400. The maximum avoids
  // dividing by zero after a change with no move-in.
  runningScene().setPosition({visibleArea_.width * moveInStepsLeft_ / std::max(1, moveInSteps_), 0});
}

void Director::touch(TouchPhase phase, Vec2 point) {
  if (isChangingScene()) return;
  if (phase == TouchPhase::Began) runningScene().touch(TouchPhase::Cancelled, lastTouchPoint_);
  lastTouchPoint_ = point;
  runningScene().touch(phase, point);
}

void Director::draw(DrawList& list) const {
  list.clear();
  Rect shown = visibleArea_;
  if (moveInStepsLeft_ > 0) {
    // Steps are left only after a push, so a scene lies beneath.
    stack_[stack_.size() - 2]->render(list, {}, 1, shown);
    shown.x += runningScene().position().x;
    shown.width -= runningScene().position().x;
    list.emplace_back(DrawClip{shown});
  }
  runningScene().render(list, {}, 1, shown);
}

}  // namespace engine
