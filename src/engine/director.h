#pragma once

#include <memory>
#include <vector>

#include "engine/picture_cache.h"
#include "engine/platform.h"
#include "engine/scene.h"
#include "engine/scheduler.h"

namespace engine {

// Holds the stack of scenes and advances the top one in fixed steps.
class Director {
 public:
  Director(const Platform& platform, Size designSize);

  Size designSize() const { return designSize_; }
  Size frameSize() const { return frameSize_; }
  // The part of the design that shows: the design fills the frame, and what sticks out is cropped.
  Rect visibleArea() const { return visibleArea_; }
  Scheduler& scheduler() { return scheduler_; }
  PictureCache& pictures() { return pictures_; }
  int64_t stepCount() const { return stepCount_; }

  // The first scene runs at once; every later change waits for the end of the step.
  void runWithScene(std::unique_ptr<Scene> scene);
  void replaceScene(std::unique_ptr<Scene> scene);
  // The scene moves in from the right over the one that it covers, which stands still from then on.
  void pushScene(std::unique_ptr<Scene> scene, double moveInSeconds);
  // The bottom scene is never popped.
  void popScene();
  Scene& runningScene() const { return *stack_.back(); }
  // No touch is delivered meanwhile.
  bool isChangingScene() const { return !changes_.empty() || moveInStepsLeft_ > 0; }

  // Actions, then timers, then updates; then scenes change and removed nodes are destroyed.
  void step();
  void touch(TouchPhase phase, Vec2 point);
  // Replaces the list's content by the present frame.
  void draw(DrawList& list) const;

  // At the end of the step, drops the textures that nothing shows any more.
  void purgeCachedData() { purgeWanted_ = true; }
  void destroyAfterStep(std::unique_ptr<Node> node) { removed_.push_back(std::move(node)); }

 private:
  struct SceneChange {
    bool leavesRunningScene;
    std::unique_ptr<Scene> next;
    int moveInSteps = 0;
  };

  void apply(SceneChange change);
  void placeIncomingScene();
  void finishStep();

  Size designSize_;
  Size frameSize_;
  Rect visibleArea_;
  PictureCache pictures_;
  Scheduler scheduler_;
  std::vector<std::unique_ptr<Scene>> stack_;
  std::vector<SceneChange> changes_;
  std::vector<std::unique_ptr<Node>> removed_;
  int64_t stepCount_ = 0;
  int moveInSteps_ = 0;
  int moveInStepsLeft_ = 0;
  Vec2 lastTouchPoint_;
  bool purgeWanted_ = false;
};

}  // namespace engine
