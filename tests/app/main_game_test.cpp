/*
 * Starts whole games to check the logo, the console's first lines, the player's record across
 * launches, and the return from battle to map. Tests compare the live record with the saved one,
 * since some values matter in just one of them.
 */
#include <gmock/gmock.h>

#include "support/test_game.h"

namespace wobble {
namespace {

constexpr int kDay = 24 * 60 * 60;

TEST(StartUp, TheLogoGivesWayToTheStartScreenAfterOneSecond) {
  TestGame game{{.size = {1024, 768}}};
  EXPECT_NEAR((game.picture("LOGO.jpg").box.centre() - kDesignSize.centre()).length(), 0, 1e-6);
  // The change comes with step 60, so 59 steps must still show the logo.
  game.step(59);
  EXPECT_EQ(game.scene(), SceneKind::Logo);
  game.step();
  EXPECT_EQ(game.scene(), SceneKind::Start);
}

TEST(StartUp, TheConsoleGetsTheSizeOfEachLanguagesListAndTheFramesMeasures) {
  const TestGame game{{.size = {1024, 768}}};
  const std::string texts = std::to_string(makeTranslationTable().size());
  EXPECT_THAT(game.consoleLines(), testing::ElementsAre(texts, texts, texts, texts, "768realh", "1.2ReEngineScale"));
}

TEST(StartUp, TheFirstLaunchMakesARecordAndTheNextOnesBuildOnIt) {
  TestGame game{{.firstLaunch = true}};
  EXPECT_EQ(game.savedRecord().Energy, 25);
  EXPECT_EQ(game.savedRecord().qinadao.count, 1);
  EXPECT_EQ(game.record().firstLogin, true);
  // A day passes between the launches, which lets the daily count rise from 1 to 2.
  game.restart(kDay);
  EXPECT_EQ(game.savedRecord().qinadao.count, 2);
  EXPECT_EQ(game.record().firstLogin, false);
}

TEST(StartUp, BrokenLevelDataEndsTheGameAndCostsNoProgress) {
  const TemporaryFolder noResources;
  TestHost host({.record = {.current_level = 30, .goldCount = 900}, .resources = noResources.path()});
  EXPECT_THROW(Main{host.headless.platform}, DataError);

  // A fresh reader on the same platform shows that the save survived the failed start.
  PlayerInfoManagement playerInfo(host.headless.platform);
  playerInfo.loadInfoFirst();
  EXPECT_EQ(playerInfo.infoSours.current_level, 30);
  EXPECT_EQ(playerInfo.infoSours.goldCount, 900);
}

TEST(Scenes, LeavingABattleTakesBackALentCharmAndLetsTimersRun) {
  // The round without a loan proves that a charm is taken only when one was lent: 3 stay 3, or
  // become 2.
  for (const int lent : {0, 1}) {
    TestGame game{{.record = {.meihuoCount = 3}, .signedIn = true}};
    game.enterLevel(1);
    EXPECT_EQ(game.savedRecord().Energy, 20);
    game.record().meihuoTestCount = lent;
    int calls = 0;
    // Set during the battle and due after the change of scene; a count of 1 means it ran exactly
    // once.
    game.services().schedule.delayRunEx(
        1.5, [&](int added) { calls += added; }, 1);

    game.services().scene.mapEntry(MapEntry::FromBattle);
    game.wait(4);
    EXPECT_EQ(game.scene(), SceneKind::Map);
    EXPECT_EQ(game.savedRecord().meihuoCount, 3 - lent);
    EXPECT_EQ(game.savedRecord().meihuoTestCount, 0);
    EXPECT_EQ(calls, 1);
  }
}

}  // namespace
}  // namespace wobble
