/*
 * Tests three parts of the host that need no window: the pacing of steps against the display's
 * frames, the sorting of pointer events into taps and drags, and the placing of the game's frame
 * in a window. Times, points and sizes are passed in by hand, so nothing depends on a real clock
 * or mouse.
 */
#include <fmt/core.h>
#include <gmock/gmock.h>

#include "host/pointer.h"
#include "host/step_pacer.h"
#include "host/viewport.h"
#include "support/stage.h"

namespace wobble {
namespace {

using namespace std::chrono_literals;
using engine::Vec2;

TEST(Pacing, AMinuteIsTheSameNumberOfStepsOnEveryDisplay) {
  for (const double hertz : {24.0, 50.0, 59.94, 60.0, 144.0}) {
    SCOPED_TRACE(hertz);
    StepPacer pacer({});
    int steps = 0, unevenFrames = 0;
    for (int frame = 0; frame < 60 * hertz; ++frame) {
      // Frames come 0, 2 and 4 ms late in turn.
      const auto jitter = frame % 3 * 2ms;
      const int due =
          pacer.takeSteps(StepPacer::Time(std::chrono::nanoseconds(std::llround(frame * 1e9 / hertz)) + jitter + 15ms));
      steps += due;
      unevenFrames += due == 1 ? 0 : 1;
    }
    // 24 Hz has 1440 frames in the minute and 144 Hz has 8640, but both must yield 3600 steps.
    EXPECT_NEAR(steps, 3600, 1);
    EXPECT_TRUE(hertz != 60 || unevenFrames <= 1) << unevenFrames;
  }
}

TEST(Pacing, ALateHostCatchesUpALittleAndThenSleepsAgain) {
  StepPacer pacer({});
  const StepPacer::Time late(10s + 1ms);
  // Ten seconds would be 600 steps. Those above the limit are dropped, not put off, so asking
  // again at the same time yields one at most.
  EXPECT_EQ(pacer.takeSteps(late), StepPacer::kMostStepsAtOnce);
  EXPECT_LE(pacer.takeSteps(late), 1);
  EXPECT_GT(pacer.nextStep(), late);
}

TEST(Pointer, AClickIsAStillTapAndOnlyAPressedPointerMoves) {
  Stage stage;
  std::string heard;
  const auto note = [&](char phase) {
    return [&heard, phase](Vec2 point) { heard += fmt::format("{}{} ", phase, point.x); };
  };
  stage.scene().setTouchHandler(
      {.began = [](Vec2) { return engine::Claim::Swallow; }, .moved = note('m'), .ended = note('e')});
  Pointer pointer(stage.director);
  pointer.down({100, 0});
  pointer.move({103, 0});
  pointer.up({104, 0});
  pointer.move({150, 0});
  pointer.up({150, 0});
  pointer.down({200, 0});
  pointer.move({220, 0});
  pointer.move({221, 0});
  pointer.up({201, 0});
  // The first press strays by only 4 and ends where it began, at 100. The second goes 20 away,
  // which makes it a drag for good: its release at 201 is reported there, although that is close
  // to the start.
  EXPECT_EQ(heard, "e100 m220 m221 m201 e201 ");
}

TEST(Viewport, TheFrameStaysBetweenFourThirdsAndWideScreenWithBarsBeyond) {
  struct Case {
    engine::Size atLaunch, now;
    PixelRect frame;
  };
  // The second window is too wide: 1080 * 16 / 9 = 1920, which leaves bars of 320. The last keeps
  // the 4:3 of its launch: 300 * 4 / 3 = 400, with 300 on either side.
  for (const Case& c : {Case{{1920, 1080}, {1920, 1080}, {0, 0, 1920, 1080}},
                        {{2560, 1080}, {2560, 1080}, {320, 0, 1920, 1080}},
                        {{800, 800}, {800, 800}, {0, 100, 800, 600}},
                        {{1024, 768}, {1000, 300}, {300, 0, 400, 300}}}) {
    const engine::Rect visible = Stage({}, {.size = c.atLaunch}).director.visibleArea();
    const Viewport viewport(visible, c.now);
    EXPECT_EQ(viewport.toPixels(visible), c.frame);
    const Vec2 topLeft = viewport.toDesign({1.0 * c.frame.x, 1.0 * c.frame.y});
    EXPECT_LT((topLeft - Vec2{visible.x, visible.y + visible.height}).length(), 1e-6);
  }
}

}  // namespace
}  // namespace wobble
