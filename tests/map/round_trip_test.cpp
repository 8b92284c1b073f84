// From the map into a battle, and each way back.

#include <gmock/gmock.h>

#include "map/map_game.h"
#include "map/share_box.h"

namespace wobble {
namespace {

// The ways in which a test lets a battle stop; a pause counts as one because its box also leads
// back to the map.
enum class Ending { Win, Loss, Pause };

// Plays the running battle until the box that it ends with has settled.
void play(MapGame& game, Ending ending) {
  if (ending == Ending::Pause) game.tapPicture("pauseBtn.png");
  // A loss needs no action: the stronger red jelly wins while the test waits. The limit of 120
  // covers that slowest case.
  if (ending == Ending::Win) game.drag(kBlueJelly, kRedJelly);
  // Clearing the last level shows its own picture instead of the usual dark layer. A failed
  // assertion leaves only this helper, and the calling test goes on.
  ASSERT_TRUE(game.waitUntil([&] { return game.shows("menghui.png") || game.shows("passall.png"); }, 120));
  game.wait(3.5);
}

// Returns in the step in which the map is back, not yet refreshed.
void leave(MapGame& game, const std::vector<const char*>& buttons) {
  // The wait lets the box before each button settle, as some ways need a second tap to confirm.
  for (const char* button : buttons) {
    game.wait(1);
    game.tapPicture(button);
  }
  ASSERT_TRUE(game.waitUntil([&] { return game.scene() == SceneKind::Map; }));
}

// Expects a layout that can be won by one drag, and enough energy for the start. The refresh of
// the map is still to come when it returns.
void winLevel(MapGame& game, int level, const char* button) {
  game.preview(level);
  game.startBattle();
  play(game, Ending::Win);
  leave(game, {button});
}

TEST(RoundTrip, FromTheLaunchThroughAWinIntoTheNextLevelAndARestartFindsTheProgress) {
  MapGame game{{.record = {.current_level = 3}}, {{3, easyWin()}, {4, easyWin()}}};
  // The setup has already opened the map, so the game is started afresh to pass through the launch
  // and its login button.
  game.restart();
  game.wait(1.5);
  game.tapPicture("loginBtn.png");
  game.wait(2.5);
  winLevel(game, 3, "nextLevel_en.png");
  // The avatar walks to level 4 first, and only then does the box for that level open.
  game.wait(3);
  ASSERT_EQ(game.previewedLevel(), 4);
  game.startBattle();
  EXPECT_EQ(game.scene(), SceneKind::Battle);
  EXPECT_EQ(game.services().handOver.all_playingLevel, 4);
  EXPECT_THAT(game.warnings(), testing::IsEmpty());

  // Nothing was saved by the test itself, so what shows after this restart was stored by the win.
  game.restart();
  game.openMap();
  EXPECT_EQ(game.iconOf(4), "level_cur.png");
  EXPECT_EQ(game.avatarLevel(), 4);
  EXPECT_EQ(game.starsOf(3), 2);
}

TEST(RoundTrip, EachWayBackLeadsWhereItsButtonSays) {
  // The current level is the furthest one unlocked and may lie beyond the one played. The buttons
  // are tapped in order, and the last two numbers are what the map must show afterwards, 0 for no
  // box.
  struct Case {
    int current, played;
    Ending ending;
    std::vector<const char*> buttons;
    int avatar, previewed;
    bool giftPack = false;
  };
  // A win moves the avatar only when the current level was played: from 3 to 4, but not from 7.
  // The next-level button opens the level after the one played, so 4 even when the avatar stays at
  // 7. After level 76 there is no next one. The gift pack is expected in a single case, the return
  // to the map after a loss.
  for (const Case& c : {Case{3, 3, Ending::Win, {"closeBtn.png"}, 4, 0},
                        {3, 3, Ending::Win, {"nextLevel_en.png"}, 4, 4},
                        {3, 3, Ending::Win, {"replay_en.png"}, 4, 3},
                        {4, 3, Ending::Win, {"nextLevel_en.png"}, 4, 4},
                        {7, 3, Ending::Win, {"nextLevel_en.png"}, 7, 4},
                        {76, 76, Ending::Win, {"passallBTN_en.png"}, 76, 0},
                        {3, 3, Ending::Loss, {"replay_en.png"}, 3, 3},
                        {3, 3, Ending::Loss, {"mainBtn_en.png"}, 3, 0, true},
                        {4, 3, Ending::Pause, {"replay_en.png", "confirm_other.png"}, 4, 3},
                        {4, 3, Ending::Pause, {"mainBtn_en.png", "confirm_other.png"}, 4, 0}}) {
    SCOPED_TRACE(testing::Message() << c.buttons.front() << " in level " << c.played << " of " << c.current);
    MapGame game{{.record = {.current_level = c.current}},
                 {{c.played, c.ending == Ending::Loss ? sureLoss() : easyWin()}}};
    game.preview(c.played);
    game.startBattle();
    play(game, c.ending);
    leave(game, c.buttons);
    game.tap(game.iconCentre(c.played));  // Too early to count.
    game.wait(3);

    EXPECT_EQ(game.avatarLevel(), c.avatar);
    EXPECT_EQ(game.previewedLevel(), c.previewed);
    EXPECT_EQ(game.shows("libao_bg.png"), c.giftPack);
    // Whichever box is open has to go before the map can be used again.
    if (c.previewed != 0 || c.giftPack) game.tapPicture("closeBtn.png");
    game.wait(1);
    EXPECT_NEAR(game.picture("libao_en.png").box.width, 104, 0.1);
    // Opening one more box proves that the way back has not left the map locked.
    game.preview(c.avatar);
    EXPECT_EQ(game.previewedLevel(), c.avatar);
  }
}

TEST(RoundTrip, TheAvatarWalksOnUndisturbedByTapsAndByANewPicture) {
  MapGame game{{.record = {.current_level = 3, .islog = 1}}, {{3, easyWin()}}};
  winLevel(game, 3, "nextLevel_en.png");
  // Long enough for the walk to have begun and too short for it to end, so the taps and the new
  // picture below arrive in its middle.
  game.wait(0.5);
  game.tap(game.iconCentre(2));
  game.tapPicture("setIcon.png");
  shareBox::httpGet(game.services(), game.main().map(), "getUserPic", "res/an/gold.png");
  // 0 means that the avatar is between two icons.
  EXPECT_EQ(game.avatarLevel(), 0);
  EXPECT_FALSE(game.shows("menghui.png") || game.shows("default.png"));

  // Despite the disturbances the walk ends at level 4 and the box opens, as it would have without
  // them.
  game.wait(2.5);
  EXPECT_EQ(game.avatarLevel(), 4);
  EXPECT_EQ(game.previewedLevel(), 4);
}

TEST(RoundTrip, TheRefreshMovesTheMarksOnAndReplacesTheStars) {
  MapGame game{{.record = {.current_level = 3}}, {{3, easyWin()}}};
  // The second win is on a level already passed. Its stars must replace the first ones: 2 again,
  // where added ones would make 4.
  for (int win = 0; win < 2; ++win) {
    winLevel(game, 3, "closeBtn.png");
    game.wait(1);
    EXPECT_EQ(game.starsOf(3), 2);
  }
  EXPECT_THAT(game.iconOf(3), testing::AnyOf("level_pass.png", "level_finishTask.png"));
  EXPECT_EQ(game.iconOf(4), "level_cur.png");
  EXPECT_TRUE(game.shows("line/04.png"));
  EXPECT_EQ(game.picture("curQuan.png").box.centre().x, game.iconCentre(4).x);
}

// The refresh renews only the levels around the current one; the rest of the map is as the launch built it.
TEST(RoundTrip, NewStarsOfAnOlderLevelShowFromTheNextLaunch) {
  MapGame game{{.record = {.current_level = 7}}, {{3, easyWin()}}};
  winLevel(game, 3, "closeBtn.png");
  game.wait(1);
  EXPECT_EQ(game.record().level(3).passStarNum, 2);
  // The record already has the two stars, but level 3 is too far from level 7 to be redrawn.
  EXPECT_EQ(game.starsOf(3), 0);

  game.restart();
  game.openMap();
  EXPECT_EQ(game.starsOf(3), 2);
}

TEST(RoundTrip, TheCloudsDrawBackToTheNextBossHoweverManyWerePassed) {
  MapGame game{{.record = {.Energy = 100, .current_level = 18}}, {{18, easyWin()}, {30, easyWin()}}};
  for (const auto& [boss, next] : {std::pair{18, 30}, {30, 43}}) {
    // Setting the level directly skips those between the bosses, so the clouds have to cover the
    // whole distance in one refresh.
    game.record().current_level = boss;
    game.enterLevel(boss);
    play(game, Ending::Win);
    leave(game, {"closeBtn.png"});
    game.wait(1);
    const auto all = screenContents(game.director());
    const auto cloud = std::ranges::find(all, "res/xg/mapXG/cloud1.png", &ShownNode::picture);
    // Stops here if no cloud is shown, since the next line reads through the iterator.
    ASSERT_NE(cloud, all.end());
    // The left edge of the first cloud lies 78 units to the right of the next boss's icon, which
    // leaves that icon in view.
    EXPECT_EQ(cloud->box.x, game.iconCentre(next).x + 78);
  }
}

}  // namespace
}  // namespace wobble
