/*
 * Plays the start screen and checks what taps on the login button and the passing of time bring
 * about, with a fresh game for each test or case.
 */
#include <gmock/gmock.h>

#include "support/test_game.h"

namespace wobble {
namespace {

TEST(StartScreen, OneTapLoadsTheMapAndASecondDoesNothing) {
  TestGame game{{.firstLaunch = true, .language = "ko"}};
  game.wait(1.1);
  EXPECT_TRUE(game.shows("loginBg_ko.png"));
  // Drops what was heard so far, so that the list below holds just the sounds of the taps.
  game.sounds();

  game.tapPicture("loginBtn.png");
  game.tapPicture("loginBtn.png");
  game.step(120);  // With the second tap's step, that is a step and two seconds.
  EXPECT_EQ(game.scene(), SceneKind::Start);
  EXPECT_THAT(game.sounds(), testing::ElementsAre("Buttons.mp3"));
  EXPECT_EQ(game.pictures("loading.jpg").size(), 1);

  // One more step changes the scene, which pins the length of the loading to the frame.
  game.step();
  EXPECT_EQ(game.scene(), SceneKind::Map);
  EXPECT_THAT(game.warnings(), testing::IsEmpty());
}

TEST(StartScreen, ALevelEnteredDuringTheLoadingIsNotReplacedByASecondMap) {
  TestGame game;
  game.wait(1.1);
  game.tapPicture("loginBtn.png");
  game.enterLevel(3);
  game.wait(3);
  EXPECT_EQ(game.scene(), SceneKind::Battle);
}

TEST(StartScreen, TheMusicComesInLateAndOnlyIfItIsSwitchedOn) {
  for (const bool music : {true, false}) {
    SCOPED_TRACE(music);
    TestGame game{{.record = {.music = music}}};
    game.wait(1.5);
    // Silent at 1.5 seconds and audible at 2, so the track starts in between.
    EXPECT_EQ(game.audio().audibleTrack(), "");
    game.wait(0.5);
    EXPECT_EQ(game.audio().audibleTrack(), music ? "res/ef/music_bground.mp3" : "");
    game.openMap();
    game.wait(1);
    EXPECT_EQ(game.audio().audibleTrack(), music ? "res/ef/music_bground.mp3" : "");
  }
}

}  // namespace
}  // namespace wobble
