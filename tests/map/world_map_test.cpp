/*
 * Checks the world map in a running game: what it shows for a given player record, how it scrolls,
 * which offers open by themselves and how the avatar's picture is replaced. A test fills in the
 * record, opens the map, sends drags or taps, and reads back pictures, boxes and texts. The offer
 * tests open the map themselves, since they look at what comes right after it.
 */
#include <fmt/core.h>
#include <gmock/gmock.h>

#include <algorithm>
#include <fstream>

#include "map/lev_all_layer.h"
#include "map/map_game.h"
#include "map/share_box.h"
#include "support/stage.h"

namespace wobble {
namespace {

using testing::ElementsAre;

TEST(WorldMap, IconsStarsAndTrailShowTheProgress) {
  PlayerRecord record{.current_level = 20};
  record.level(16) = {.passStarNum = 1};
  record.level(17) = {.passStarNum = 3, .isTaskFinish = true};
  record.level(18) = {.passStarNum = 2, .isTaskFinish = true};
  MapGame game{{.record = record}};

  struct Case {
    int level;
    const char* icon;
    int stars;
  };
  // Levels 17 and 18 both have a finished task, yet 18 shows the boss icon, so being a boss goes
  // before the task. Levels beyond the current one, 20, are drawn as not passed.
  for (const Case& c : {Case{16, "level_pass.png", 1},
                        {17, "level_finishTask.png", 3},
                        {18, "level_boss.png", 2},
                        {20, "level_cur.png", 0},
                        {21, "level_unpass.png", 0},
                        {30, "level_bossUnpass.png", 0}}) {
    SCOPED_TRACE(c.level);
    EXPECT_EQ(game.iconOf(c.level), c.icon);
    EXPECT_EQ(game.starsOf(c.level), c.stars);
    // The trail reaches up to the current level's piece and no further. These levels have two
    // digits, so the names need no padding.
    EXPECT_EQ(game.shows(fmt::format("line/{}.png", c.level)), c.level <= 20);
  }
  EXPECT_EQ(game.avatarLevel(), 20);
  // Half of the 1136 units of the view's width: the map opens with the current level in the
  // middle.
  EXPECT_EQ(game.iconCentre(20).x, 568);
}

// Guards the road's table, which is easily nudged into an overlap.
TEST(WorldMap, AtEveryLevelTheTrailMeetsTheIconsAndOnlyCloudsBeyondTheBossHideAny) {
  for (int level = 1; level <= levelsCount; ++level) {
    SCOPED_TRACE(level);
    MapGame game{{.record = {.current_level = level}, .size = {1024, 768}}};
    const auto iconBox = [&](int other) {
      const Vec2 centre = game.iconCentre(other);
      // Reaches 36 units to either side, 37 towards lower y and 32 towards higher: an icon at
      // (100, 100) gets x from 64 to 136 and y from 63 to 132.
      return Rect{centre.x - 36, centre.y - 37, 72, 69};  // With its stars.
    };
    const Rect avatar = game.picture("touxiangKuang.png").box;
    const Rect window = game.director().visibleArea();
    for (const Rect& own : {avatar, iconBox(level)}) {
      EXPECT_TRUE(window.contains({own.x, own.y}) && window.contains({own.x + own.width, own.y + own.height}));
    }
    for (const char* control : {"hp_bottom.png", "gold_bottom.png", "setIcon.png", "libao_en.png", "qiandao_en.png"}) {
      EXPECT_FALSE(game.picture(control).box.overlaps(avatar)) << control;
      EXPECT_FALSE(game.picture(control).box.overlaps(iconBox(level))) << control;
    }
    // A piece joins its level to the one before, so level 1 has none.
    if (level > 1) {
      const Rect trail = game.picture(fmt::format("line/{:02}.png", level)).box;
      EXPECT_TRUE(trail.contains(game.iconCentre(level - 1)) && trail.contains(game.iconCentre(level)));
    }

    std::vector<ShownNode> clouds = screenContents(game.director());
    std::erase_if(clouds, [](const ShownNode& shown) { return !shown.picture.ends_with("/cloud1.png"); });
    // The first boss at or after the current level; for a boss it is the level itself. The search
    // has no bound of its own, so the road must end with a boss.
    int boss = level;
    while (!game.services().levels.all_levelMapData(boss).isBossLevel) ++boss;
    for (int other = 1; other <= levelsCount; ++other) {
      const auto covers = [&](const ShownNode& cloud) { return cloud.box.overlaps(iconBox(other)); };
      EXPECT_EQ(std::ranges::any_of(clouds, covers), other > boss) << other;
      EXPECT_TRUE(other == level || !(avatar.overlaps(iconBox(other)) || iconBox(level).overlaps(iconBox(other))))
          << other;
    }
  }
}

// The clouds after a boss are counted by the road's length, and a walk is told apart from a jump by x alone.
TEST(WorldMap, TheRoadLeavesRoomForTheCloudsTheWalksAndTheSignAtItsEnd) {
  MapGame game{{.record = {.current_level = levelsCount}}};
  const auto x = [&](int level) { return game.services().levels.all_levelMapIconPos(level).pos.x; };
  for (int level = 2; level <= levelsCount; ++level) EXPECT_NE(x(level), x(level - 1)) << level;
  EXPECT_GE(x(levelsCount) - x(71), 700);
  EXPECT_LT(game.iconCentre(levelsCount).x, game.picture("comingSoon_en.png").box.centre().x);
}

TEST(WorldMap, ADragScrollsToEitherEndAndNoFurtherAndOpensNothing) {
  MapGame game{{.record = {.current_level = 3}}};
  // Starts on the icon of a passed level, where a press that was taken for a tap would open the
  // preview.
  game.drag(game.iconCentre(2), game.iconCentre(2) + Vec2{300, 0});
  EXPECT_EQ(game.picture("mapSelectBg_1.png").box.x, 0);
  EXPECT_EQ(game.previewedLevel(), 0);

  for (int swipe = 0; swipe < 20; ++swipe) game.drag({1000, 400}, {500, 400});
  const Rect last = game.picture("mapSelectBg_7.png").box;
  EXPECT_EQ(last.x + last.width, 1136);
}

TEST(WorldMap, CloudsDriftThroughTheViewAndStarsTwinkleInItOnceItWasScrolled) {
  MapGame game{{.record = {.current_level = 45}}};
  // Without a scroll the full 15 seconds must pass with no star, while the drag below brings one
  // within 2.
  EXPECT_FALSE(game.waitUntil([&] { return game.shows("twinkle.png"); }, 15));
  EXPECT_TRUE(game.shows("movingCloud.png"));
  game.drag({600, 30}, {500, 30});
  EXPECT_TRUE(game.waitUntil([&] { return game.shows("twinkle.png"); }, 2));
}

TEST(WorldMap, TheCountersFollowTheRecord) {
  MapGame game{{.record = {.Energy = 49, .goldCount = 860}, .secondsAway = 145}};
  EXPECT_THAT(game.texts(), ElementsAre(testing::StartsWith("02:0"), "49/50", "860"));
  game.wait(125);
  EXPECT_THAT(game.texts(), ElementsAre("50/50", "860"));
}

TEST(WorldMap, OffersTheCalendarAndThenTheGiftPackOnceALaunch) {
  struct Case {
    const char* player;
    TestSetup setup;
    std::vector<std::string> offers;
  };
  const std::string calendar = "bj/qiandao_en.png", gift = "libao_bg.png";
  // In these cases the calendar follows signedIn, and the gift pack follows firstLogin and
  // isBuyLibao, so a player with firstLogin set who has not signed in gets both, calendar first.
  for (const Case& c :
       {Case{"new", {.firstLaunch = true}, {calendar}},
        {"back for a new day", {.record = {.firstLogin = true}}, {calendar, gift}},
        {"back the same day", {.record = {.firstLogin = true}, .signedIn = true}, {gift}},
        {"owner of the pack", {.record = {.firstLogin = true, .isBuyLibao = true}, .signedIn = true}, {}}}) {
    SCOPED_TRACE(c.player);
    TestGame game{c.setup};
    game.openMap();
    EXPECT_EQ(game.shows("weiboFlag.png"), !c.setup.signedIn);
    for (const std::string& offer : c.offers) {
      game.wait(1);
      ASSERT_TRUE(game.shows(offer)) << offer;
      EXPECT_EQ(game.pictures("menghui.png").size(), 1);
      game.tapPicture("closeBtn.png");
    }
    game.wait(5);
    EXPECT_FALSE(game.shows("menghui.png"));
    EXPECT_TRUE(game.shows("clothShop_en.png"));
  }
}

TEST(WorldMap, AnOfferComesOnItsFrameAndCancelsAPressThatIsUnderWay) {
  struct Case {
    bool signedIn;
    int frame;
    const char* offer;
  };
  for (const Case& c : {Case{false, 17, "bj/qiandao_en.png"}, {true, 18, "libao_bg.png"}}) {
    SCOPED_TRACE(c.offer);
    TestGame game{{.record = {.firstLogin = true}, .signedIn = c.signedIn}};
    game.openMap();
    const Vec2 icon = game.picture("level_cur.png").box.centre();
    game.pointer().down(icon);
    // Stops one frame short: the calendar is absent after 16 steps and there after 17, the gift
    // pack absent after 17 and there after 18.
    game.step(c.frame - 1);
    EXPECT_FALSE(game.shows(c.offer));
    game.step();
    EXPECT_TRUE(game.shows(c.offer));

    // The press began on the icon before the box came, and its release there must not open the
    // level's preview.
    game.pointer().up(icon);
    game.wait(1);
    EXPECT_FALSE(game.shows("preViewBG.png"));
  }
}

TEST(WorldMap, ATrailPieceThatTheLayoutLacksIsPassedOver) {
  const OwnLayouts own{{}};
  const std::filesystem::path folder = own.resources.path() / "mapLine";
  // Filesystem remove deletes a link and leaves its target alone, and refuses a folder that has
  // contents. A real folder takes its place, so that the layout written below does not land in the
  // shared resources.
  std::filesystem::remove(folder);
  std::filesystem::create_directory(folder);
  std::filesystem::create_symlink(findResources() / "mapLine/line", folder / "line");
  // Level 3 calls for pieces 02 and 03, and 02 is not in the layout. Piece 05 is there but lies
  // beyond the current level.
  std::ofstream(folder / "NewUI2_1.json") << R"({"children": [{"name": "Panel_23", "children": [
      {"name": "03", "x": 200, "y": 300, "picture": "mapLine/line/03.png"},
      {"name": "05", "x": 400, "y": 300, "picture": "mapLine/line/05.png"}]}]})";
  TestGame game{{.record = {.current_level = 3}, .resources = own.resources.path()}};
  game.openMap();
  EXPECT_TRUE(game.shows("line/03.png"));
  EXPECT_FALSE(game.shows("line/05.png"));
}

TEST(Avatar, TheCompletionShowsANewPictureThatHasTheNameOfTheOld) {
  MapGame game{{.record = {.islog = 1, .uid = "user7"}}};
  const std::string file = game.host().files.writableFolder() + "user7";
  // The side is in pixels: 50 makes a picture of 25 design units, which the avatar shows 50 units
  // wide. The second round reuses the file's name, so a picture cached under it would still
  // measure 50.
  for (const double side : {50, 60}) {
    savePng(plainPicture({side / 2, side / 2}), file);
    shareBox::httpGet(game.services(), game.main().map(), "getUserPic", file);
    EXPECT_EQ(game.picture("user7").box.width, side);
  }
}

TEST(Avatar, ADownloadedPictureShowsFromTheNextLaunchUnlessItIsBroken) {
  struct Case {
    std::optional<Size> picture;  // In pixels; without one the file holds a text.
    const char* shown;
  };
  for (const Case& c : {Case{Size{50, 50}, "user7"}, {Size{2050, 50}, "default.png"}, {std::nullopt, "default.png"}}) {
    SCOPED_TRACE(c.shown);
    MapGame game{{.record = {.islog = 1, .uid = "user7"}}};
    const std::string file = game.host().files.writableFolder() + "user7";
    if (c.picture) {
      savePng(plainPicture({c.picture->width / 2, c.picture->height / 2}), file);
    } else {
      game.host().files.write(file, "<html>");
    }
    // With this name in the call the default picture stays until the restart, unlike with
    // getUserPic above.
    shareBox::httpGet(game.services(), game.main().map(), "shareBox.httpGet", file);
    EXPECT_TRUE(game.shows("default.png"));

    game.restart();
    game.openMap();
    EXPECT_EQ(game.picture(c.shown).box.centre(), game.picture("touxiangKuang.png").box.centre());
  }
}

}  // namespace
}  // namespace wobble
