// What holds for all nine lessons.

#include <fmt/format.h>
#include <gmock/gmock.h>

#include <random>

#include "pupil.h"
#include "support/test_battle.h"

namespace wobble {
namespace {

// The steps must rise and must be ones at which the lesson really halts: followTo stops at the
// first step at or past the wanted one, and the tests then compare for equality.
struct Course {
  int level;
  std::vector<int> steps;
};
// So that the test's listing names the level, not the bytes of the course.
void PrintTo(const Course& course, std::ostream* out) {
  *out << "level " << course.level;
}
const std::vector<Course> kCourses{
    {1, {2, 4, 5}},        {2, {2, 3, 4, 5, 6, 7}},  {5, {2, 3, 4, 5, 6}},
    {6, {2, 3, 4, 5, 6}},  {9, {2, 3, 4, 5, 6, 7}},  {11, {2, 3, 4, 5, 6, 7, 888888}},
    {12, {2, 3, 4, 5, 6}}, {15, {2, 3, 4, 5, 6, 7}}, {17, {2, 3, 4, 5}},
};

// Two opposite corners are enough, as both rectangles are upright.
bool liesWithin(Rect box, Rect area) {
  return area.contains({box.x, box.y}) && area.contains({box.x + box.width, box.y + box.height});
}

// The middle of the jelly or the button that the finger points at, which must stay in sight. Where a jelly cannot yet
// pay for its upgrade, the finger points at the grey picture that stands for the button.
std::optional<Rect> pointedAt(Pupil& pupil, const std::vector<ShownNode>& contents, Vec2 finger) {
  const auto& jellies = pupil.battle()->all_JellyArray;
  const auto isTarget = [&](const ShownNode& shown) {
    const auto isNode = [&](const Jelly* jelly) { return shown.node == jelly; };
    return shown.box.contains(finger) &&
           (shown.enabled || shown.picture.ends_with("updateBtnGray.png") || std::ranges::any_of(jellies, isNode));
  };
  const auto found = std::ranges::find_if(contents, isTarget);
  if (found == contents.end()) return std::nullopt;
  const Rect box = found->box;
  // Keeps the middle half each way: a box 100 wide at x 200 gives 225 to 275, so a lesson picture
  // may touch the target's rim.
  return Rect{box.x + box.width / 4, box.y + box.height / 4, box.width / 2, box.height / 2};
}

// Runs before each tap that follows the finger. It uses expectations, not assertions, so one bad
// step reports every picture that is out of place.
void expectNothingInTheWay(Pupil& pupil) {
  SCOPED_TRACE(fmt::format("step {}", pupil.lessonStep()));
  const Rect screen = pupil.director().visibleArea();
  const std::optional<Vec2> finger = pupil.finger();
  const std::vector<ShownNode> contents = screenContents(pupil.director());
  const std::optional<Rect> target = finger ? pointedAt(pupil, contents, *finger) : std::nullopt;
  // Having no finger is fine, since at some steps a tap anywhere will do.
  EXPECT_TRUE(!finger || target) << "the finger points at nothing";
  const auto middleOf = [](Rect box) {
    return Rect{box.x + box.width / 4, box.y + box.height / 4, box.width / 2, box.height / 2};
  };
  for (const ShownNode& shown : contents) {
    if (!testing::Value(shown.picture,
                        testing::ContainsRegex("guider.png|guideBG|guidetip|guideFinger|guideFrame|arrow.png")))
      continue;
    EXPECT_TRUE(liesWithin(shown.box, screen)) << shown.picture;
    // These two belong on the target, so they only have to stay on the screen.
    if (testing::Value(shown.picture, testing::ContainsRegex("guideFinger|guideFrame"))) continue;
    EXPECT_FALSE(target && shown.box.overlaps(*target)) << shown.picture << " covers what the finger points at";
    // A tip or its arrow leaves every button of the battle in sight, such as the attribute plate's help. The arrow is
    // drawn in the middle of its picture.
    const bool isArrow = shown.picture.ends_with("arrow.png");
    if (!isArrow && shown.picture.find("guidetip") == std::string::npos) continue;
    const Rect drawn = isArrow ? middleOf(shown.box) : shown.box;
    for (const ShownNode& button : contents) {
      // Only the middle half of a button has to stay clear.
      EXPECT_FALSE(button.enabled && drawn.overlaps(middleOf(button.box))) << shown.picture << " covers a button";
    }
  }
}

// A tap or a drag, mostly on something that reacts. The pause button is spared, as its box leads out of the battle.
void touchAtRandom(Pupil& pupil, std::mt19937& random) {
  const Rect screen = pupil.director().visibleArea();
  // One place is anywhere from 0 to 89 hundredths across and up the screen, so on a width of 1136
  // it lies at most 1011.04 from the left edge. Braces evaluate from left to right, which keeps a
  // seed repeatable.
  std::vector<Vec2> places{
      {screen.x + screen.width * (random() % 90) / 100, screen.y + screen.height * (random() % 90) / 100}};
  for (const Jelly* jelly : pupil.battle()->all_JellyArray) places.push_back(pupil.onScreen(jelly->place));
  for (const auto& button : pupil.layer().screen().battleMenu.children()) {
    // Buttons go in twice to be hit more often: with five jellies and three buttons there are 1 +
    // 5 + 6 = 12 places, and half of them are buttons.
    if (button->isVisible() && button->tag() != tag::kPauseButton)
      places.insert(places.end(), 2, pupil.onScreen(button->position()));
  }
  const Vec2 from = places[random() % places.size()];
  if (random() % 3 == 0) {
    pupil.drag(from, places[random() % places.size()]);
  } else {
    pupil.tap(from);
  }
  // A gap of 0 to 39 steps lets the touches fall at different moments of the lesson's animations.
  pupil.step(random() % 40);
  // A touch can open a box that pauses the battle. It has to be closed, or the later touches would
  // never reach the field.
  if (pupil.main().battleState().all_flag_pause) {
    pupil.wait(1);
    pupil.tapPicture("closeBtn.png");
    pupil.wait(1);
  }
}

class Lessons : public testing::TestWithParam<Course> {};

TEST_P(Lessons, TheFingerLeadsThroughEveryStepOnEveryScreenAndInEveryLanguage) {
  const auto& [level, steps] = GetParam();
  // The shapes run from 4:3 to about 16:9, and each language comes with a different one.
  for (const TestSetup& setup : {TestSetup{.language = "en", .size = {1136, 640}},
                                 {.language = "zh", .size = {1920, 1080}},
                                 {.language = "ko", .size = {1024, 768}},
                                 {.language = "ja", .size = {1280, 800}}}) {
    SCOPED_TRACE(setup.language);
    Pupil pupil(level, setup);
    // Counted after the battle has begun, so that only warnings from the lesson itself fail the
    // test.
    const size_t warnings = pupil.warnings().size();
    for (const int step : steps) {
      pupil.followTo(step, [&] { expectNothingInTheWay(pupil); });
      ASSERT_EQ(pupil.lessonStep(), step);
      // A lesson that is given up also jumps to its last step, but takes the guider away. The
      // guider therefore shows that the step was reached by playing; level 12 is exempt.
      ASSERT_TRUE(pupil.shows("guider.png") || step != steps.back() || level == 12) << "the lesson was given up";
    }
    pupil.wait(4);
    EXPECT_FALSE(pupil.finger());
    EXPECT_FALSE(pupil.isBattleOn() && pupil.shows("guider.png"));
    // The last warning is read only when the counts differ, so the list is not empty then.
    EXPECT_EQ(pupil.warnings().size(), warnings) << pupil.warnings().back();
    EXPECT_THAT(pupil.consoleLines(), testing::Not(testing::Contains(testing::HasSubstr("未匹配"))));
  }
}

TEST_P(Lessons, RandomTouchesAtAnyStepNeverLockThePlayerOut) {
  const auto& [level, steps] = GetParam();
  for (const int step : steps) {
    // The number of touches grows with the seed, from 3 at seed 0 to 31 at seed 7. The generator's
    // seed differs for each pair within a course, such as 203 for step 3 with seed 2, and a
    // failure can be replayed from the trace.
    for (unsigned seed = 0; seed < 8; ++seed) {
      SCOPED_TRACE(fmt::format("step {}, seed {}", step, seed));
      std::mt19937 random(seed * 100 + step);
      Pupil pupil(level);
      ASSERT_TRUE(pupil.followTo(step));
      for (unsigned touches = 0; touches < 3 + 4 * seed && pupil.isBattleOn(); ++touches) touchAtRandom(pupil, random);
      // Random play may also end the battle, which counts as a way out. Only a battle that still
      // runs short of the last step is a failure.
      EXPECT_TRUE(pupil.followTo(steps.back()) || !pupil.isBattleOn()) << "stuck at step " << pupil.lessonStep();
    }
  }
}

TEST_P(Lessons, StandStillWhilePausedAndGoOnAfterwards) {
  const auto& [level, steps] = GetParam();
  Pupil pupil(level);
  // The last step is not paused at; it only has to be reached at the end.
  for (std::size_t i = 0; i + 1 < steps.size(); ++i) {
    const int step = steps[i];
    ASSERT_TRUE(pupil.followTo(step));
    pupil.tapButton(tag::kPauseButton);
    // Long enough for a timer that ignored the pause to move the lesson on, which the step check
    // below would catch.
    pupil.wait(15);
    pupil.tapPicture("closeBtn.png");
    pupil.wait(0.5);
    ASSERT_FALSE(pupil.main().battleState().all_flag_pause);
    ASSERT_EQ(pupil.lessonStep(), step);
  }
  EXPECT_TRUE(pupil.followTo(steps.back()));
}

// With a single jelly on the field the lesson never leaves step 1, and the tap must choose that
// jelly as in any ordinary battle.
TEST_P(Lessons, AreLeftOutWhereTheLayoutLacksTheirJellies) {
  TestBattle game({.field = {{"j113", {300, 300}, 20}}, .level = GetParam().level});
  game.tapJelly(0);
  const auto& layer = dynamic_cast<const GameBattleLayer&>(game.rules().layer());
  EXPECT_EQ(layer.step(), 1);
  EXPECT_EQ(layer.screen().soleSender(), 0);
  EXPECT_FALSE(game.shows("guider.png"));
}

// The level goes into the test's name, so no two courses may share one.
INSTANTIATE_TEST_SUITE_P(Tutorial, Lessons, testing::ValuesIn(kCourses),
                         [](const auto& course) { return fmt::format("Level{}", course.param.level); });

}  // namespace
}  // namespace wobble
