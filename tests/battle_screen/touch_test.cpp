/*
 * Checks what touches do on the battle screen and which buttons, prices and outfits it shows. The
 * tests drive the game through taps, drags and raw pointer moves at places in the field, then look
 * at the balls sent and at the pictures and texts on screen. A choice made by one touch lasts into
 * the next, so the order of touches matters.
 */
#include <gmock/gmock.h>

#include "battle/tags.h"
#include "support/test_battle.h"

namespace wobble {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::IsSupersetOf;

// Tests address these by index: 0 and 1 are the player's barracks, 2 is another blue jelly, 3 is
// grey and 4 is the enemy.
const std::vector<Piece> kField{
    {"j115", {100, 140}, 50}, {"j115", {400, 300}, 50}, {"j124", {400, 500}, 40}, {"j611", {1030, 140}, 9}, kIdleEnemy};

std::vector<std::pair<int, int>> routes(TestBattle& game) {
  std::vector<std::pair<int, int>> routes;
  for (const JellyBall* ball : game.rules().all_BallArray)
    routes.emplace_back(ball->fatherJellyIndex, ball->recieveJellyIndex);
  return routes;
}

TEST(BattleTouch, TapsAndDragsLandWhereTheyPointAndTheHudKeepsToTheCorners) {
  for (const Size size : {Size{1136, 640}, Size{1920, 1080}, Size{1024, 768}, Size{640, 480}}) {
    SCOPED_TRACE(size.width);
    TestBattle game({.field = kField, .size = size});
    game.send(0, 3);
    // The finger lifts 100 to the left of jelly 4, which must still count as pointing at it.
    game.drag(game.onScreen(game.jelly(1).place), game.onScreen(game.jelly(4).place + Vec2{-100, 0}));
    EXPECT_THAT(routes(game), ElementsAre(std::pair{0, 3}, std::pair{1, 4}));

    const Rect screen = game.director().visibleArea();
    const double scale = game.services().res.Changescale2;
    const Vec2 pause = game.button(tag::kPauseButton).box.centre();
    EXPECT_NEAR(screen.x + screen.width - pause.x, 50 * scale, 0.01);
    EXPECT_NEAR(screen.y + screen.height - pause.y, 40 * scale, 0.01);
    const Rect ground = game.picture("gameBatterBj1.png").box;
    // The smaller of the two margins must not be negative, so the ground covers the screen in both
    // directions at each shape.
    EXPECT_GE(std::min(ground.width - screen.width, ground.height - screen.height), -0.01);
  }
}

TEST(BattleTouch, ADragThatLeavesItsTargetSendsNothingAndEmptyGroundClearsTheChoice) {
  TestBattle game({.field = kField});
  game.pointer().down(game.jelly(1).place);
  game.pointer().move(game.jelly(3).place);
  EXPECT_TRUE(game.shows("selectedRecieveBg.png") && game.shows("line.png"));
  game.pointer().move({700, 300});
  // Lifting over empty ground drops the target but keeps jelly 1 chosen. The next tap there clears
  // that too; otherwise the tap on jelly 3 would send balls from jelly 1.
  game.pointer().up({700, 300});
  EXPECT_TRUE(game.shows("selectedBg.png"));
  EXPECT_FALSE(game.shows("selectedRecieveBg.png") || game.shows("line.png"));
  game.tap({700, 300});
  game.tapJelly(3);
  EXPECT_THAT(routes(game), IsEmpty());
}

TEST(BattleTouch, SelectAllSendsFromEveryBarrackThatIsStillBlue) {
  TestBattle game({.field = kField});
  game.tapButton(tag::kSelectAllButton);
  game.tapJelly(3);
  EXPECT_THAT(routes(game), ElementsAre(std::pair{0, 3}, std::pair{1, 3}));
  game.wait(0.5);
  game.tapButton(tag::kSelectAllButton);
  // Jelly 0 is captured after it was chosen, its force already lowered by the first order, so only
  // jelly 1 may obey the tap. The two wildcards below are the earlier balls, still in flight.
  game.land(4, 0, 40);
  game.step();
  game.tapJelly(2);
  EXPECT_THAT(routes(game), ElementsAre(testing::_, testing::_, std::pair{1, 2}));
}

TEST(BattleTouch, ThePanelShowsTheChosenOrInspectedJellyWithItsOutfitsBonus) {
  TestBattle game({.field = kField, .record = {.usingClothingNo = Outfit::WildElf}});
  game.tapJelly(1);
  game.wait(0.6);
  EXPECT_THAT(game.texts(), IsSupersetOf({"2.2", "50", "1", "60"}));
  // Clears the choice, so that the next tap inspects the grey jelly instead of sending balls to
  // it.
  game.tap({700, 300});
  game.tapJelly(3);
  game.wait(0.6);
  EXPECT_THAT(game.texts(), IsSupersetOf({"0.4", "10"}));
  game.tapPicture("helpIcon.png");
  game.wait(0.5);
  EXPECT_TRUE(game.shows("guidetip_1_en.png"));
  game.tap({700, 300});
  game.wait(0.3);
  EXPECT_FALSE(game.shows("propMsgBg.png"));
}

TEST(BattleTouch, ButtonsComeWithTheLevels) {
  // Level 8 shows neither button, 10 and 16 only the first, and 19 both.
  for (const int level : {8, 10, 16, 19}) {
    TestBattle game({.field = kField, .level = level});
    game.tapButton(tag::kPauseButton);
    game.wait(1);
    game.tapPicture("closeBtn.png");
    game.wait(0.5);
    EXPECT_EQ(game.shows("selectAll.png"), level >= 9) << level;
    EXPECT_EQ(game.shows("prop_speed.png"), level >= 17) << level;
  }
}

TEST(JellyButtons, OfferWhatTheFullPriceAllowsAndShowTheOutfitsPrice) {
  struct Case {
    const char* code;
    double force;
    Outfit outfit;
    std::vector<std::string> shown;
  };
  // The full price decides whether a button is active, though the label shows the outfit's price.
  // Cowboy sees 20, but 24 is short of the full 25. Sorcerer sees 14 and 21, and a force of 25
  // covers the full 20 for freeze but not the full 30 for infect.
  for (const Case& c : std::vector<Case>{
           {"j124", 24, Outfit::Cowboy, {"updateBtnGray.png", "20"}},
           {"j124", 25, Outfit::None, {"updateUubblesBtn.png", "canUpdateTips.png"}},
           {"j141", 7, Outfit::None, {"upgradeBaseBtn.png", "upgradeMagicGrayBtn.png", "upgradeGuradGrayBtn.png"}},
           {"j132", 25, Outfit::Sorcerer, {"freezeBtn.png", "14", "infectionBtnUnactive.png", "21"}}}) {
    TestBattle game({.field = {{c.code, {400, 300}, c.force}, kIdleEnemy}, .record = {.usingClothingNo = c.outfit}});
    game.tapJelly(0);
    for (const std::string& what : c.shown) EXPECT_TRUE(game.shows(what) || game.showsText(what)) << what;
    EXPECT_FALSE(game.shows("controlBtn.png") || game.shows("conrtrolBtnUnactive.png"));
  }
}

TEST(JellyButtons, ARefusedEvolutionKeepsItsButtons) {
  TestBattle game({.field = {{"j141", {400, 300}, 10}, {"j233", {900, 300}, 100}}});
  game.rules().screen().useInfect(1, 0);
  game.press(0, tag::kEvolveToBarrack);
  game.tapJelly(0);
  // Almost all of the 10 must still be there, since a refused order takes no price.
  EXPECT_GE(game.jelly(0).value, 9);
  EXPECT_TRUE(game.shows("upgradeBaseBtn.png"));
}

TEST(JellyButtons, NearTheTopTheControlStopButtonLeavesTheJellyFree) {
  TestBattle game({.field = {{"j133", {400, 520}, 60}, kIdleEnemy}});
  game.tapJelly(0);
  // Kept from before the tap, because the stop button must later stand in exactly this box. Its
  // upper edge has to stay below 520 - 48 = 472, clear of the jelly.
  const Rect charge = game.button(tag::kChargeControl).box;
  game.tapButton(tag::kChargeControl);
  game.tapJelly(0);
  EXPECT_EQ(game.button(tag::kStopControl).box, charge);
  EXPECT_LT(charge.y + charge.height, 520 - 48);
}

TEST(Outfits, AreWornByThePlayersJelliesAloneAndNeverByABoss) {
  for (const Outfit outfit : {Outfit::None, Outfit::WildElf}) {
    SCOPED_TRACE(static_cast<int>(outfit));
    TestBattle game({.field = {{"j113", {200, 300}, 50}, {"j211", {500, 300}, 1}, {"j211", {850, 300}, 50}},
                     .record = {.usingClothingNo = outfit},
                     .level = 18});
    ASSERT_TRUE(game.jelly(2).isBoss());
    const auto skins = [&game] { return game.pictures("skin7.png").size(); };
    // Without an outfit each count stays 0. With one, only jelly 0 wears it at first, and the
    // captured jelly 1 makes it 2; the boss never adds to the count.
    const size_t worn = outfit == Outfit::None ? 0 : 1;
    EXPECT_EQ(skins(), worn);
    game.send(0, 1);
    ASSERT_TRUE(game.waitUntil([&game] { return game.jelly(1).isBlue(); }));
    game.step();
    EXPECT_EQ(skins(), 2 * worn);
    game.press(0, tag::kUpgradeButton);
    game.wait(1);
    EXPECT_EQ(game.jelly(0).level, 4);
    EXPECT_EQ(skins(), 2 * worn) << "a new look keeps its outfit";
  }
}

}  // namespace
}  // namespace wobble
