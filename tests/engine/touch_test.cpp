/*
 * Plays simulated fingers through the stage's director and checks who reacts: bare listeners, menu
 * buttons, modal layers and a scroll view. Listeners and buttons leave traces in two logs of the
 * fixture, letters and tags, which show the order of events. Scrolling is read from the view's
 * offset after enough steps.
 */
#include <gmock/gmock.h>

#include "engine/menu.h"
#include "engine/scroll_view.h"
#include "support/stage.h"

namespace engine {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class Touches : public testing::Test {
 protected:
  // Lower case marks the beginning of a touch and a capital its end, so one string shows who heard
  // it and in which order.
  void listen(char name, int priority, Claim claim) {
    stage_.scene().add<Node>({}).setTouchHandler(
        {.priority = priority,
         .began =
             [=, this](Vec2) {
               heard_ += name;
               return claim;
             },
         .ended = [=, this](Vec2) { heard_ += static_cast<char>(std::toupper(name)); }});
  }

  // 100 by 100 units.
  MenuItem& addButton(Menu& menu, Vec2 at, int tag) {
    auto face = std::make_unique<Node>(stage_.director);
    face->setSize({100, 100});
    return menu.add<MenuItem>({.at = at, .tag = tag}, MenuItem::Faces{std::move(face)},
                              [this](int pressed, MenuItem&) { pressed_.push_back(pressed); });
  }

  // 400 units of a strip of 2000, at the screen's lower left.
  ScrollView& addScrollView() {
    return stage_.scene().add<ScrollView>({}, Size{400, 200}, Size{2000, 200}, ScrollView::Direction::Horizontal);
  }

  // A stage step after each move gives a scroll view a speed to measure; steps of rest let it die
  // away before the finger lifts.
  void drag(Vec2 from, Vec2 to, int steps, int stepsOfRest = 0) {
    stage_.director.touch(TouchPhase::Began, from);
    for (int i = 1; i <= steps; ++i) {
      stage_.director.touch(TouchPhase::Moved, from + (to - from) * (1.0 * i / steps));
      stage_.step();
    }
    stage_.step(stepsOfRest);
    stage_.director.touch(TouchPhase::Ended, to);
  }

  wobble::Stage stage_;
  std::string heard_;
  std::vector<int> pressed_;
};

// Lower numbers go first, so d leads, and c precedes b because it is newer. d refuses and hears no
// end; b swallows, so a is not reached.
TEST_F(Touches, GoByPriorityThenToTheNewestUntilOneSwallows) {
  listen('a', 5, Claim::Share);
  listen('b', 0, Claim::Swallow);
  listen('c', 0, Claim::Share);
  listen('d', -9, Claim::Refuse);
  stage_.tap({});
  EXPECT_EQ(heard_, "dcbCB");
}

TEST_F(Touches, PressTheFrontmostUsableButtonWhereItShows) {
  listen('x', 0, Claim::Share);
  Menu& menu = stage_.scene().add<Node>({.at = {100, 0}, .scale = 2}).add<Menu>({});
  addButton(menu, {100, 100}, 1);
  addButton(menu, {150, 100}, 2);
  addButton(menu, {100, 100}, 3).setEnabled(false);
  addButton(menu, {100, 100}, 4).setVisible(false);
  // Scaled by 2 and shifted by 100, button 1 covers x from 200 to 400 and button 2 from 300 to
  // 500. At 390 both lie under the finger and the later one wins; 510 misses and is the one tap
  // that x hears. Buttons 3 and 4 lie over 1 but let touches through.
  for (const double x : {210, 390, 490, 510}) stage_.tap({x, 200});
  EXPECT_THAT(pressed_, ElementsAre(1, 2, 2));
  EXPECT_EQ(heard_, "xX");
}

TEST_F(Touches, AButtonActsOnlyWhenTheFingerLiftsOnIt) {
  Menu& menu = stage_.scene().add<Menu>({});
  addButton(menu, {100, 100}, 1);
  addButton(menu, {300, 100}, 2);
  drag({100, 100}, {300, 100}, 5);
  stage_.director.touch(TouchPhase::Began, {100, 100});
  stage_.director.touch(TouchPhase::Cancelled, {100, 100});
  EXPECT_THAT(pressed_, IsEmpty());
  drag({70, 100}, {130, 100}, 5);
  EXPECT_THAT(pressed_, ElementsAre(1));
}

TEST_F(Touches, AModalLayerShieldsWhatItCoversButNotItsOwnButtons) {
  addButton(stage_.scene().add<Menu>({}), {100, 100}, 1);
  auto box = std::make_unique<Layer>(stage_.director);
  addButton(box->add<Menu>({}), {300, 100}, 2);
  box->swallowTouches();
  Layer& shown = stage_.scene().addChild(std::move(box));
  stage_.tap({100, 100});
  stage_.tap({300, 100});
  shown.removeFromParent();
  stage_.tap({100, 100});
  EXPECT_THAT(pressed_, ElementsAre(2, 1));
}

TEST_F(Touches, AButtonHeldWhileABoxOpensOverItDoesNotAct) {
  addButton(stage_.scene().add<Menu>({}), {100, 100}, 1);
  stage_.director.touch(TouchPhase::Began, {100, 100});
  stage_.scene().add<Layer>({}).swallowTouches();
  stage_.step();
  stage_.director.touch(TouchPhase::Ended, {100, 100});
  EXPECT_THAT(pressed_, IsEmpty());
}

TEST_F(Touches, AScrollViewFollowsTheFingerGlidesOnAndBouncesBack) {
  ScrollView& view = addScrollView();
  drag({350, 100}, {50, 100}, 10, 20);
  stage_.step(200);
  EXPECT_NEAR(view.offset(), -300, 1e-6);

  // The finger alone would bring the view to -500; what lies beyond that is glide, since there is
  // no rest before lifting.
  drag({350, 100}, {150, 100}, 10);
  stage_.step(200);
  const double afterGlide = view.offset();
  EXPECT_LT(afterGlide, -700);
  stage_.step();
  EXPECT_EQ(view.offset(), afterGlide);

  // The offset runs from 0 to 400 - 2000 = -1600. Pulling 150 past an end must shift the strip by
  // more than 30; dividing by the signed pull makes one check fit both ends.
  for (const auto& [end, pull] : {std::pair{0.0, 150.0}, {-1600, -150}}) {
    view.setOffset(end * 2);
    drag({200, 100}, {200 + pull, 100}, 5);
    EXPECT_GT((view.offset() - end) / pull, 0.2);
    stage_.step(200);
    EXPECT_NEAR(view.offset(), end, 1e-6);
  }
}

TEST_F(Touches, AButtonInAScrollViewTakesOnlyAStillTapInSight) {
  ScrollView& view = addScrollView();
  Menu& menu = view.container().add<Menu>({});
  addButton(menu, {200, 100}, 1);
  addButton(menu, {600, 100}, 2);
  stage_.tap({600, 100});
  // Both ends of this drag lie on button 1, but its 20 units scroll the view, and that costs the
  // button its press.
  drag({220, 100}, {200, 100}, 2, 20);
  EXPECT_THAT(pressed_, IsEmpty());
  EXPECT_NEAR(view.offset(), -20, 1e-6);
  stage_.tap({180, 100});
  EXPECT_THAT(pressed_, ElementsAre(1));
}

}  // namespace
}  // namespace engine
