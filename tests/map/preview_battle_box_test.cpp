/*
 * Follows the box that opens before a battle, from the tap on a level's icon to the battle or back
 * to the map. The tests set up a record and often their own layout, tap the icon and then judge by
 * the pictures on screen, the scene and the energy left. Many tap again while something is still
 * opening, starting or closing, since a second tap must then have no effect.
 */
#include <fmt/core.h>
#include <gmock/gmock.h>

#include "map/map_game.h"

namespace wobble {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;

TEST(PreviewBattleBox, OpensOnceForAnUnlockedLevelAndGivesTheButtonsBack) {
  PlayerRecord record{.current_level = 11};
  record.level(10).passStarNum = 2;
  MapGame game{{.record = record}};
  // Level 11 is the furthest one unlocked, so a tap on 12 opens nothing.
  game.preview(12);
  EXPECT_EQ(game.previewedLevel(), 0);

  // Two icons are tapped in quick succession; the box must belong to the first.
  game.tap(game.iconCentre(10));
  game.preview(11);
  EXPECT_EQ(game.previewedLevel(), 10);
  // Two of three stars were earned on level 10, so one is grey.
  EXPECT_EQ(game.pictures("vStart.png").size(), 2);
  EXPECT_EQ(game.pictures("vStarGray.png").size(), 1);
  EXPECT_TRUE(game.shows("hp_bottom.png"));
  EXPECT_FALSE(game.shows("gold_bottom.png") || game.shows("setIcon.png"));

  game.tapPicture("closeBtn.png");
  // The box is already closing, so neither its start button nor another icon may react.
  game.tapPicture("greenBtnBgBig.png");
  game.preview(11);
  EXPECT_EQ(game.previewedLevel(), 0);
  EXPECT_EQ(game.scene(), SceneKind::Map);
  EXPECT_TRUE(game.shows("gold_bottom.png") && game.shows("setIcon.png") && !game.shows("menghui.png"));
}

TEST(PreviewBattleBox, ComesAStepAfterTheTapAndNoOtherIconActsMeanwhile) {
  MapGame game{{.record = {.current_level = 11}}};
  // Empties the list of sounds, so that only those of the taps are counted below.
  game.sounds();
  for (const int level : {10, 11}) {
    // Both taps fall before the next step. The first hides the map's buttons at once, while its
    // box appears only with the step.
    game.pointer().down(game.iconCentre(level));
    game.pointer().up(game.iconCentre(level));
  }
  EXPECT_THAT(game.sounds(), ElementsAre("Level.mp3"));
  EXPECT_FALSE(game.shows("gold_bottom.png"));
  EXPECT_EQ(game.previewedLevel(), 0);
  game.step();
  EXPECT_EQ(game.previewedLevel(), 10);
}

TEST(PreviewBattleBox, TheThumbnailStacksTheLayoutAndSkipsWhatIsNoEntry) {
  const std::string layout =
      fmt::format("[{},{},{},{},{},{}]", jellyEntry("j112", {100, 100}, 5), jellyEntry("x1", {}, 0),
                  jellyEntry("j221", {300, 100}, 5), jellyEntry("j211", {500, 100}, 5),
                  jellyEntry("z11", {700, 100}, 0), jellyEntry("t5", {900, 100}, 0));
  MapGame game{{.record = {.current_level = 18}}, {{18, layout}}};
  game.preview(18);

  std::vector<std::string> stack;
  const engine::Node* field = game.picture("gameBatterBj1.png").node->parent();
  for (const ShownNode& shown : screenContents(game.director())) {
    if (shown.node->parent() == field) stack.push_back(std::filesystem::path(shown.picture).stem());
  }
  // The order on screen is not that of the layout: t5, the last entry, shows as t4 beneath the
  // coloured layer, z11 lies above that layer, and the jellies follow on top. On this level j211
  // shows as boss1. The unknown x1 leaves no picture, only the line on the console.
  EXPECT_THAT(stack, ElementsAre("gameBatterBj1", "t4", "gameBatterBj1_color", "z11", "j112", "j221", "boss1"));
  EXPECT_THAT(game.consoleLines(), Contains("code in level_18.txt was error, pls check"));
}

// The layouts put jellies as near the sides as this; the board picture's window, 402 by 174, shows them whole.
TEST(PreviewBattleBox, JelliesAtEitherSideOfTheFieldShowWholeInTheWindow) {
  // Both jellies stand 66 units from a side of the field, which is 1136 wide: 1136 - 1070 = 66.
  const std::string layout =
      fmt::format("[{},{}]", jellyEntry("j113", {66, 300}, 5), jellyEntry("j621", {1070, 300}, 5));
  MapGame game{{.record = {.current_level = 20}}, {{20, layout}}};
  game.preview(20);

  // The window's centre lies 140 left of and 14 below the centre of the box; 201 and 87 are half
  // its width and height.
  const Vec2 centre = game.picture("preViewBG.png").box.centre() + Vec2{-140, -14};
  const Rect window{centre.x - 201, centre.y - 87, 402, 174};
  for (const char* jelly : {"j113.png", "j621.png"}) {
    const Rect box = game.picture(jelly).box;
    EXPECT_GE(box.x, window.x - 0.01) << jelly;
    EXPECT_LE(box.x + box.width, window.x + window.width + 0.01) << jelly;
  }
}

TEST(PreviewBattleBox, StartsOnceOnJustEnoughEnergyAndCannotBeClosedMeanwhile) {
  // A start costs 5, so this record can pay for exactly one.
  MapGame game{{.record = {.Energy = 5, .current_level = 3}}, {{3, easyWin()}}};
  game.preview(3);
  game.tapPicture("greenBtnBgBig.png");
  game.tapPicture("greenBtnBgBig.png");
  game.tapPicture("closeBtn.png");
  game.wait(0.8);
  // The start has been tapped but not yet charged; the energy goes later, and only once in spite
  // of the second tap.
  EXPECT_EQ(game.record().Energy, 5);
  game.wait(2);
  EXPECT_EQ(game.scene(), SceneKind::Battle);
  EXPECT_EQ(game.record().Energy, 0);
}

// Nor does it come over the pre-battle box that a replay opens.
TEST(PreviewBattleBox, AnOfferDuringTheStartWaitsOnTheMapUntilTheBattleIsOverAndTheMapIsFree) {
  for (const char* question : {"mainBtn_en.png", "replay_en.png"}) {
    SCOPED_TRACE(question);
    MapGame game{{.record = {.current_level = 3}}, {{3, easyWin()}}};
    game.preview(3);
    game.tapPicture("greenBtnBgBig.png");
    // The setup marks the gift pack as owned. Clearing that while the battle is starting makes the
    // offer due at an awkward moment, and the energy calculation then gives it a chance to appear.
    game.record().isBuyLibao.reset();
    game.main().funcBack().calculateCurEnergy();  // The first launch is over, as far as the offer is concerned.
    game.wait(1.5);
    for (const char* button : {"pauseBtn.png", question, "confirm_other.png"}) {
      game.tapPicture(button);
      game.wait(1.6);
    }
    // One dark layer means that one box is open. Two would mean that the offer came on top of
    // another.
    EXPECT_EQ(game.pictures("menghui.png").size(), 1);
    // Only the replay leads to a pre-battle box. The offer must wait until that is closed, whereas
    // on the other way back it is already there.
    if (game.shows("preViewBG.png")) {
      EXPECT_FALSE(game.shows("libao_bg.png"));
      game.tapPicture("closeBtn.png");
      game.wait(1);
    }
    EXPECT_TRUE(game.shows("libao_bg.png"));
    EXPECT_EQ(game.pictures("menghui.png").size(), 1);
    game.tapPicture("closeBtn.png");
    game.wait(0.5);
    EXPECT_TRUE(game.shows("gold_bottom.png") && game.shows("setIcon.png") && !game.shows("menghui.png"));
  }
}

TEST(PreviewBattleBox, ShortOfEnergyItOffersARefillAndThenStarts) {
  // One short of the 5 that a start costs.
  MapGame game{{.record = {.Energy = 4, .current_level = 3}}, {{3, easyWin()}}};
  game.preview(3);
  game.startBattle();
  EXPECT_EQ(game.scene(), SceneKind::Map);
  game.tapPicture("ok_en.png");
  game.wait(2);
  // The refill leaves the pre-battle box open, so the same button now starts the battle.
  game.startBattle();
  EXPECT_EQ(game.scene(), SceneKind::Battle);
}

TEST(PreviewBattleBox, ALevelThatCannotBePlayedIsReportedAndCostsNothing) {
  const std::string blue = jellyEntry("j111", kBlueJelly, 5), red = jellyEntry("j211", kRedJelly, 5);
  const std::string grey = jellyEntry("j611", {200, 200}, 5);
  // Three ways to be unplayable: no layout file, no red jelly to fight, and no blue one to play
  // with. The grey jelly stands in for neither.
  for (const std::map<int, std::string>& layouts : {std::map<int, std::string>{},
                                                    {{3, fmt::format("[{},{}]", blue, grey)}},
                                                    {{3, fmt::format("[{},{}]", red, grey)}}}) {
    SCOPED_TRACE(testing::PrintToString(layouts));
    MapGame game{{.record = {.Energy = 20, .current_level = 3}}, layouts};
    game.preview(3);
    game.startBattle();
    // Preview and start together must give one warning, and it has to name the layout.
    EXPECT_THAT(game.warnings(), ElementsAre(HasSubstr("leveldata/level_3.txt")));
    EXPECT_EQ(game.record().Energy, 20);
    // After the refused start the box must still react to its close button.
    game.tapPicture("closeBtn.png");
    game.wait(1);
    EXPECT_EQ(game.scene(), SceneKind::Map);
    EXPECT_EQ(game.previewedLevel(), 0);
  }
}

}  // namespace
}  // namespace wobble
