/*
 * Checks the sign-in calendar: which reward each day pays, that a day pays once, and that a drag
 * scrolls without claiming. A claim is not credited at the tap but after a short flight of the
 * reward, so the tests look at the record both before and after it lands.
 */
#include "boxes/box_play.h"

namespace wobble {
namespace {

constexpr int64_t kDay = 86'400;
constexpr const char* kCalendarButton = "an/qiandao_en.png";
constexpr const char* kClaim = "signCangotit_en.png";

// A streak of that many days, of which the first few are claimed.
TestSetup streak(int days, int claimed) {
  TestSetup setup{.record = {.qinadao = {days, 24, 6, 15}}};
  // Days are claimed from 1 upward, so streak(7, 6) leaves just day 7 waiting and streak(1, 0)
  // leaves day 1.
  for (int day = 1; day <= claimed; ++day) setup.record.claimDay(day);
  return setup;
}

TEST(SignIn, TenDaysAcrossRestartsEachPayTheirReward) {
  struct Day {
    Amount energy, gold, stimulants, speedUps, strengtheners;  // The props are running totals.
  };
  BoxGame game{{.record = {.Energy = 60}}};
  int day = 0;
  // Energy and gold are what the day adds, while props are totals so far: the 4 stimulants on day
  // ten are the 1 from day one and 3 more.
  for (const Day& due : {Day{5, 50, 1, 0, 0},
                         {5, 50, 1, 0, 0},
                         {8, 70, 1, 1, 0},
                         {8, 70, 1, 1, 0},
                         {8, 70, 1, 1, 0},
                         {12, 90, 1, 1, 2},
                         {12, 90, 1, 1, 2},
                         {12, 90, 1, 1, 2},
                         {12, 90, 1, 1, 2},
                         {15, 110, 4, 1, 2}}) {
    SCOPED_TRACE(++day);
    const PlayerRecord before = game.record();
    game.press(kCalendarButton);
    game.doubleTap(kClaim);
    game.wait(0.9);
    EXPECT_EQ(game.record().goldCount, before.goldCount) << "the reward is still in the air";
    game.wait(0.2);

    const PlayerRecord saved = game.savedRecord();
    EXPECT_TRUE(saved.isDayClaimed(day));
    EXPECT_EQ(std::tuple(saved.Energy - before.Energy, saved.goldCount - before.goldCount, saved.growthSubstanceCount,
                         saved.speedUpCount, saved.strengthenCount),
              std::tuple(due.energy, due.gold, due.stimulants, due.speedUps, due.strengtheners));
    // Moves the clock on by a day, so that the next round finds the next day of the streak
    // waiting.
    game.restart(kDay);
    game.settleOnMap();
  }
}

TEST(SignIn, ADayIsGrantedOnceWhenTheCalendarIsReopenedDuringTheFlight) {
  BoxGame game{streak(1, 0)};
  game.press(kCalendarButton);
  // Kept from before the claim, because the row then shows another picture. The second tap needs
  // the same place.
  const Vec2 row = game.picture(kClaim).box.centre();
  game.tap(row);
  game.tapPicture("closeBtn.png");
  game.wait(0.25);
  game.tapPicture(kCalendarButton);
  game.wait(0.25);
  ASSERT_FALSE(game.record().isDayClaimed(1));
  EXPECT_TRUE(game.shows("signhaveAward_en.png"));
  game.tap(row);
  game.wait(2);
  // A second grant during the flight would have made it 100.
  EXPECT_EQ(game.record().goldCount, all_initGold + 50);
}

TEST(SignIn, OpensAtTheFirstWaitingDayAndADragScrollsWithoutClaiming) {
  BoxGame game{streak(7, 6)};
  game.press(kCalendarButton);
  const Vec2 row = game.picture(kClaim).box.centre();
  EXPECT_NEAR(row.y, 320 - 15 * kGrownScale, 1);

  game.drag(row, row + Vec2{0, 40});
  game.wait(1.5);
  EXPECT_FALSE(game.record().isDayClaimed(7));
  EXPECT_NEAR(game.picture(kClaim).box.centre().y, row.y + 40, 1);

  game.tapPicture(kClaim);
  game.wait(1.5);
  EXPECT_TRUE(game.record().isDayClaimed(7));
}

}  // namespace
}  // namespace wobble
