/*
 * Checks that the scene tree survives being changed from inside its own callbacks, and that scenes
 * cover, slide and crop as they should. A table of occasions runs the same deed from an action, a
 * timer, an update and both ends of a touch, while a busy sibling counts its callbacks to show
 * whether anything still runs after a removal. Taps and steps drive it all, and handles tell
 * whether a node is gone.
 */
#include <gmock/gmock.h>

#include "support/stage.h"

namespace engine {
namespace {

using wobble::Stage;
using Deed = std::function<void()>;

// Each of these makes a node do the deed from inside one kind of callback.
struct Occasion {
  const char* name;
  void (*arrange)(Node& node, const Deed& deed);
};

constexpr std::array kOccasions{
    Occasion{"action",
             [](Node& node, const Deed& deed) {
               // The move after the call leaves the sequence unfinished when the deed removes its
               // node, so the runner has to drop the rest.
               node.runAction(sequence(call(deed), moveBy(1, {9, 9})));
             }},
    Occasion{"timer", [](Node& node, const Deed& deed) { node.director().scheduler().after(0, deed); }},
    Occasion{"update", [](Node& node, const Deed& deed) { node.setUpdate(deed); }},
    Occasion{"start of a touch",
             [](Node& node, const Deed& deed) {
               // Sharing the claim lets the same touch reach the busy sibling as well, if it is
               // still there.
               node.setTouchHandler({.began = [deed](Vec2) {
                 deed();
                 return Claim::Share;
               }});
             }},
    Occasion{"end of a touch",
             [](Node& node, const Deed& deed) {
               node.setTouchHandler({.began = [](Vec2) { return Claim::Share; }, .ended = [deed](Vec2) { deed(); }});
             }},
};

// A node that counts every callback that it gets.
Node& addBusyNode(Node& parent, int& calls) {
  Node& node = parent.add<Node>({});
  node.runAction(repeatForever(call([&calls] { ++calls; })));
  node.setUpdate([&calls] { ++calls; });
  node.setTouchHandler(
      {.priority = 1, .began = [](Vec2) { return Claim::Share; }, .ended = [&calls](Vec2) { ++calls; }});
  return node;
}

TEST(Director, ANodeMayRemoveItsWholeFamilyFromInsideAnyCallback) {
  for (const Occasion& occasion : kOccasions) {
    SCOPED_TRACE(occasion.name);
    Stage stage;
    Node& family = stage.scene().add<Node>({});
    // The count cannot fall below 0, so a deed that was not carried out leaves -1 and fails the
    // comparison.
    int calls = 0, callsAtRemoval = -1;
    occasion.arrange(family.add<Node>({}), [&] {
      family.removeFromParent();
      // Removing twice must be harmless, and an action given to the removed family must not run.
      family.removeFromParent();
      family.runAction(call([&] { ++calls; }));
      callsAtRemoval = calls;
    });
    const Handle<Node> sibling = addBusyNode(family, calls);
    for (int round = 0; round < 3; ++round) {
      stage.tap({});
      stage.step();
    }
    EXPECT_EQ(calls, callsAtRemoval);
    EXPECT_FALSE(sibling);
    EXPECT_TRUE(stage.scene().children().empty());
  }
}

TEST(Director, ASceneMayBePoppedFromInsideAnyOfItsCallbacks) {
  for (const Occasion& occasion : kOccasions) {
    SCOPED_TRACE(occasion.name);
    Stage stage;
    const Scene* bottom = &stage.scene();
    stage.director.pushScene(std::make_unique<Scene>(stage.director), 0);
    // The pushed scene becomes the running one only with a step, and the nodes below have to be
    // added to it, not to the bottom scene.
    stage.step();
    int calls = 0;
    occasion.arrange(stage.scene().add<Node>({}), [&] { stage.director.popScene(); });
    const Handle<Node> sibling = addBusyNode(stage.scene(), calls);
    stage.tap({});
    stage.step(3);
    EXPECT_EQ(&stage.scene(), bottom);
    EXPECT_FALSE(sibling);
  }
}

TEST(Director, ACoveredSceneStandsStillAndNobodyIsTouchedWhileAnotherMovesIn) {
  Stage stage;
  int below = 0, touches = 0;
  addBusyNode(stage.scene(), below);
  auto cover = std::make_unique<Scene>(stage.director);
  cover->setTouchHandler({.began = [](Vec2) { return Claim::Swallow; }, .ended = [&](Vec2) { ++touches; }});
  stage.director.pushScene(std::move(cover), 0.2);
  stage.step();
  const int belowWhenCovered = below;

  stage.step(6);
  // The first step brings the scene in at the side, and the slide of 0.2 seconds then takes 12.
  // After 6 of them it is half of 1136 away. The tap here must not count, which leaves the one
  // after the slide.
  EXPECT_EQ(stage.scene().position(), (Vec2{568, 0}));
  stage.tap({});
  stage.step(6);
  EXPECT_EQ(stage.scene().position(), Vec2{});
  stage.tap({});
  EXPECT_EQ(touches, 1);
  EXPECT_EQ(below, belowWhenCovered);

  stage.director.popScene();
  // One pop more than there are covers: the bottom scene has to stay and run again.
  stage.director.popScene();
  stage.step(2);
  EXPECT_GT(below, belowWhenCovered);
}

TEST(Director, TheDesignFillsTheFrameAndIsCropped) {
  // The larger scale wins: 768 / 640 is 1.2, against 0.9 for the width. So 1024 / 1.2 = 853.33 of
  // the 1136 is visible, and half the rest, 141.33, is cut off at each side.
  const Rect narrow = Stage({}, {.size = {1024, 768}}).director.visibleArea();
  EXPECT_NEAR(narrow.x, 141.33, 0.01);
  EXPECT_NEAR(narrow.width, 853.33, 0.01);
  EXPECT_EQ(narrow.height, 640);
  EXPECT_EQ(Stage({}, {.size = {1920, 1080}}).director.visibleArea(), (Rect{0, 0.5, 1136, 639}));
  EXPECT_EQ(Stage({}, {.size = {2272, 1280}}).director.visibleArea(), (Rect{0, 0, 1136, 640}));
}

}  // namespace
}  // namespace engine
