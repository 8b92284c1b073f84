/*
 * Checks how energy refills with time, both for time spent away and while the game runs, by
 * comparing the record in memory with the one read back from the save file.
 */
#include <gtest/gtest.h>

#include "support/test_game.h"

namespace wobble {
namespace {

TEST(Energy, CatchUpCreditsOnePointPerIntervalUpToTheCap) {
  struct Case {
    int energy, secondsAway, credited, countdown;
    bool ownsGiftPack = false;
  };
  // A point takes 270 seconds and the remainder shortens the countdown: 600 = 2 * 270 + 60 leaves
  // 210. At 24 the cap of 25 stops the credit after one point, 31 is not cut back, and a clock set
  // back by 30 lengthens the wait to 300.
  for (const Case& c : {Case{20, 100, 20, 170},
                        {20, 270, 21, 270},
                        {20, 600, 22, 210},
                        {24, 900, 25, 180},
                        {31, 900, 31, 270},
                        {20, -30, 20, 300},
                        {25, 27'000, 50, 270, true}}) {
    SCOPED_TRACE(testing::Message() << c.energy << " after " << c.secondsAway);
    TestGame game{{.record = {.Energy = c.energy, .isBuyLibao = c.ownsGiftPack}, .secondsAway = c.secondsAway}};
    EXPECT_EQ(game.savedRecord().Energy, c.credited);
    EXPECT_EQ(game.energy().all_remainTime, c.countdown);

    game.energy().initEnergyManagement();
    EXPECT_EQ(game.record().Energy, c.credited) << "the same time was credited twice";
    EXPECT_EQ(game.energy().all_theMaxRestoreEnergy, c.ownsGiftPack ? 50 : 25);
  }
}

TEST(Energy, APointComesEvery270SlowCyclesAndIsSaved) {
  TestGame game{{.record = {.Energy = 10}}};
  game.step(270 * kStepsPerSlowCycle - 1);
  EXPECT_EQ(game.record().Energy, 10);
  game.step();
  EXPECT_EQ(game.savedRecord().Energy, 11);
  // A slow cycle lasts 0.9 seconds, so 270 of them take 243.
  EXPECT_EQ(game.savedRecord().LastaddEnergyTime, kTestTime + 243);
  EXPECT_EQ(game.energy().all_remainTime, 270);
}

TEST(Energy, AVictoryPaysBackBeyondTheCapWhereTheCountdownRests) {
  TestGame game;
  game.energy().enterBattle();
  EXPECT_EQ(game.savedRecord().Energy, 20);
  game.step(300 * kStepsPerSlowCycle);
  game.energy().addEnergyAfterVictory();
  EXPECT_EQ(game.savedRecord().Energy, 26);
  // At 26, above the cap of 25, another 300 cycles bring no point, although 270 would do below it.
  game.step(300 * kStepsPerSlowCycle);
  EXPECT_EQ(game.record().Energy, 26);
  EXPECT_EQ(game.energy().all_remainTime, 270);
}

TEST(Energy, AFullMeterIsSavedByTheTickButNotInTheBackground) {
  TestGame game;
  // The changed gold is a marker that shows whether a save took place.
  game.record().goldCount = 99;
  game.energy().saveEnergyRemainTimeInBackground();
  EXPECT_EQ(game.savedRecord().goldCount, 10);
  game.step(kStepsPerSlowCycle);
  EXPECT_EQ(game.savedRecord().goldCount, 99);
  EXPECT_EQ(game.savedRecord().LastRemainTime, 270);
}

}  // namespace
}  // namespace wobble
