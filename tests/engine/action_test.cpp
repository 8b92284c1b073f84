/*
 * Checks the timing of actions and timers by running a stage in fixed steps of a sixtieth of a
 * second and counting them. Expected values are therefore whole steps, and time left over within a
 * step has to be carried on for them to come out. The later tests change what is running from
 * inside callbacks or between steps, by stopping, pausing, removing and arming anew.
 */
#include <gmock/gmock.h>

#include "engine/sprite.h"
#include "support/stage.h"

namespace engine {
namespace {

using testing::ElementsAre;
using wobble::Stage;

// The limit keeps an action that fails to end from hanging the test; it shows up as a count of
// 1000.
int stepsUntilStill(Stage& stage, const Node& node) {
  int steps = 0;
  for (; node.hasActions() && steps < 1000; ++steps) stage.step();
  return steps;
}

// A hundred moves of 0.007 seconds last 0.7 seconds, or 42 steps. Each is shorter than a step, so
// several must finish within one; at one move per step it would take 100.
ActionPtr chainOfShortMoves() {
  std::vector<ActionPtr> moves(100);
  for (ActionPtr& move : moves) move = moveBy(0.007, {1, 0});
  return sequence(std::move(moves));
}

TEST(Actions, TakeTheirSummedTimeAndEndExactly) {
  struct Case {
    const char* name;
    ActionPtr action;
    int steps;
  };
  std::array cases = std::to_array<Case>({
      {"a tenth of a second", moveTo(0.1, {100, 0}), 6},
      {"moves shorter than a step", chainOfShortMoves(), 42},
      {"a repeat", repeat(4, moveBy(0.025, {25, 0})), 6},
      {"the longest part", sequence(together(moveBy(0.025, {50, 0}), delay(0.075)), moveBy(0.025, {50, 0})), 6},
      {"a swing", moveTo(0.5, {100, 0}, ease::elasticOut), 30},
      {"a curve", curveTo(1, {0, 80}, {100, 80}, {100, 0}), 60},
  });
  for (Case& c : cases) {
    SCOPED_TRACE(c.name);
    Stage stage;
    Node& node = stage.scene().add<Node>({});
    node.runAction(std::move(c.action));
    EXPECT_EQ(stepsUntilStill(stage, node), c.steps);
    EXPECT_EQ(node.position(), (Vec2{100, 0}));
  }
}

TEST(Actions, EasingsRunFromStartToEndWithoutAJump) {
  for (const Easing easing : {ease::linear, ease::in, ease::out, ease::exponentialOut, ease::backIn, ease::backInOut,
                              ease::elasticIn, ease::elasticOut}) {
    EXPECT_NEAR(easing(0), 0, 1e-9);
    EXPECT_NEAR(easing(1), 1, 1e-9);
    // Neighbouring samples are a thousandth apart, so 0.02 allows a slope of up to 20, enough for
    // the steep swings but not for a break.
    for (int i = 0; i < 1000; ++i) ASSERT_NEAR(easing(i / 1000.0), easing((i + 1) / 1000.0), 0.02);
  }
}

TEST(Actions, AnEndlessRoundNeitherDriftsNorHangs) {
  Stage stage;
  int timedRounds = 0, instantRounds = 0;
  stage.scene().runAction(repeatForever(sequence(delay(0.04), call([&] { ++timedRounds; }))));
  stage.scene().runAction(repeatForever(call([&] { ++instantRounds; })));
  stage.step(600);
  // 600 steps are 10 seconds, and 10 / 0.04 is 250. A round lasts 2.4 steps, so rounding each up
  // to 3 would give only 200.
  EXPECT_EQ(timedRounds, 250);
  // A round without length runs once per step; repeating it until time is used up would not end.
  EXPECT_EQ(instantRounds, 600);
}

TEST(Actions, ACallbackMayStopItsOwnSequenceAndStartAnother) {
  Stage stage;
  Node& node = stage.scene().add<Node>({});
  node.runAction(sequence(call([&] {
                            node.stopAllActions();
                            node.runAction(moveBy(0.1, {0, 6}));
                          }),
                          hide()));
  // One step for the call, then six for the 0.1 seconds of the new move, which starts on the
  // following step. The hide after the call is dropped with its sequence.
  EXPECT_EQ(stepsUntilStill(stage, node), 7);
  EXPECT_EQ(node.position(), (Vec2{0, 6}));
  EXPECT_TRUE(node.isVisible());
}

TEST(Actions, AnAnimationShowsEachFrameForItsTimeAndRestores) {
  const wobble::Bitmap dot = wobble::plainPicture({1, 1});
  Stage stage({{"rest.png", dot}, {"run1.png", dot}, {"run2.png", dot}});
  auto& sprite = stage.scene().add<Sprite>({}, "rest.png");
  sprite.runAction(animate({stage.director.pictures().loadNumbered("run"), 2 * kStepSeconds, 2, true}));
  std::string shown;
  while (sprite.hasActions()) {
    stage.step();
    // The fourth letter tells the pictures apart: 1, 2, or t for rest.png. Frames change after two
    // steps and are read after each step, so the first 1 shows once and the eighth step already
    // reads the restored picture.
    shown += sprite.frame().texture->path.at(3);
  }
  EXPECT_EQ(shown, "1221122t");
}

TEST(Actions, APauseHoldsWhatRanThenAndResumesExactlyThat) {
  Stage stage;
  Node& walker = stage.scene().add<Node>({});
  Node& doomed = stage.scene().add<Node>({});
  Node& box = stage.scene().add<Node>({});
  for (Node* node : {&walker, &doomed}) node->runAction(moveBy(1, {60, 0}));
  stage.step(10);

  const PausedActions battle = stage.scene().pauseAllRunningActions();
  box.runAction(moveBy(1, {60, 0}));
  stage.step(20);
  // Holds only the box's move, since the walker's is already in the first pause. Each set can then
  // be resumed by itself.
  const PausedActions boxes = stage.scene().pauseAllRunningActions();
  // Its action is still held in the first pause, so resuming that must cope with a node that is
  // gone.
  doomed.removeFromParent();
  stage.step(5);
  EXPECT_NEAR(walker.position().x, 10, 1e-6);

  Scene::resumeActions(battle);
  stage.step(5);
  EXPECT_NEAR(walker.position().x, 15, 1e-6);
  EXPECT_NEAR(box.position().x, 20, 1e-6);
  Scene::resumeActions(boxes);
  EXPECT_EQ(stepsUntilStill(stage, box), 40);
}

TEST(Timers, CountWholeStepsAndMayArmEachOther) {
  Stage stage;
  Scheduler& scheduler = stage.director.scheduler();
  int ticks = 0;
  std::vector<int64_t> firedAt;
  const auto note = [&] { firedAt.push_back(stage.director.stepCount()); };
  scheduler.every(0.1, [&] { ++ticks; });
  scheduler.after(1, [&] {
    note();
    scheduler.after(0.1, note);
    scheduler.after(0, note);
  });
  stage.step(60'000);
  EXPECT_EQ(ticks, 10'000);
  // The first fires at 60 steps. A timer of no delay armed inside a callback waits for the next
  // step, 61, and 0.1 seconds are six steps more, 66.
  EXPECT_THAT(firedAt, ElementsAre(60, 61, 66));
}

}  // namespace
}  // namespace engine
