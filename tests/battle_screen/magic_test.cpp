/*
 * Checks the skills that jellies cast, the charm, and what becomes of a jelly that changes sides.
 * Some tests charge a skill through the jelly's buttons and then send it like an ordinary order;
 * others call the cast on the battle screen directly, with no charge. Results are read both from
 * the jelly's state and from the pictures, which may catch up later.
 */
#include <gmock/gmock.h>

#include "battle/tags.h"
#include "support/test_battle.h"

namespace wobble {
namespace {

constexpr int kCharmButton = tag::kFirstPropButton + static_cast<int>(PropKind::Meihuo);

// An assertion in a helper ends only the helper, so after a timeout the calling test runs on,
// already marked as failed.
void chargeUp(TestBattle& game, int chargeButton) {
  game.press(0, chargeButton);
  ASSERT_TRUE(game.waitUntil([&game] { return game.jelly(0).charge.isReady(); }, 15));
}

TEST(Skills, ChargeForTheirTimeAndThenChangeTheirTarget) {
  struct Case {
    int button;
    Outfit outfit;
    int ticks;
    double forceLeft;
    Side side;
    const char* picture;
    int stars;
  };
  // From a force of 60, freeze costs 20, infect 30 and control 50. Sorcerer lowers freeze to 14,
  // leaving 46, and Dj shortens the infect charge from 112 ticks to 82. Freeze and control take
  // the jelly from its owner and so yield its star; infect leaves it green and yields none.
  for (const Case& c : {Case{tag::kChargeFreeze, Outfit::None, 132, 40, Side::Grey, "freeze21.png", 1},
                        {tag::kChargeFreeze, Outfit::Sorcerer, 132, 46, Side::Grey, "j621.png", 1},
                        {tag::kChargeInfect, Outfit::None, 112, 30, Side::Green, "infect21.png", 0},
                        {tag::kChargeInfect, Outfit::Dj, 82, 30, Side::Green, "j321.png", 0},
                        {tag::kChargeControl, Outfit::None, 132, 10, Side::Blue, "j121.png", 1}}) {
    SCOPED_TRACE(c.picture);
    TestBattle game(
        {.field = {{"j133", {300, 300}, 60}, {.code = "j321", .at = {700, 300}, .force = 2, .star = 1}, kIdleEnemy},
         .record = {.usingClothingNo = c.outfit}});
    const int64_t start = game.director().stepCount();
    game.press(0, c.button);
    game.wait(1);
    EXPECT_EQ(game.audio().loops.size(), 1);
    ASSERT_TRUE(game.waitUntil([&game] { return game.jelly(0).charge.isReady(); }, 15));
    // One tick is 6 steps, so 132 ticks make 792 steps, give or take 5.
    EXPECT_NEAR(game.director().stepCount() - start, c.ticks * 6, 5);
    game.send(0, 1);
    game.wait(1.5);
    EXPECT_EQ(game.jelly(0).value, c.forceLeft);
    EXPECT_EQ(game.jelly(1).jellyColor, c.side);
    EXPECT_TRUE(game.shows(c.picture));
    EXPECT_EQ(game.state().all_starCount, c.stars);
    EXPECT_TRUE(game.audio().loops.empty());
  }
}

TEST(Skills, BossesAndSomeOutfitsAreImmuneButTheCasterPays) {
  struct Case {
    void (BattleScreen::*cast)(int, int);
    int caster, target;
    Outfit outfit = Outfit::None;
  };
  // The first three rows aim at the boss, jelly 2. In the last two the red jelly 3 aims at the
  // player's jellies, which the outfit protects.
  for (const Case& c : {Case{&BattleScreen::useFreeze, 0, 2},
                        {&BattleScreen::useInfect, 0, 2},
                        {&BattleScreen::useControl, 0, 2},
                        {&BattleScreen::useFreeze, 3, 1, Outfit::IceQueen},
                        {&BattleScreen::useInfect, 3, 0, Outfit::Doctor}}) {
    TestBattle game(
        {.field = {{"j133", {200, 300}, 60}, {"j111", {400, 300}}, {"j211", {700, 300}}, {"j233", {950, 300}, 60}},
         .record = {.usingClothingNo = c.outfit},
         .level = 18});
    const Side side = game.jelly(c.target).jellyColor;
    (game.rules().screen().*c.cast)(c.caster, c.target);
    // The cheapest of the three skills costs 20 of the caster's 60, so 40 is the most that may
    // remain.
    EXPECT_LE(game.jelly(c.caster).value, 40);
    EXPECT_EQ(game.jelly(c.target).jellyColor, side);
    EXPECT_EQ(game.jelly(c.target).magicStatus, MagicStatus::Normal);
  }
}

TEST(Skills, StayReadyWhenTheyDoNotApplyAndAreLostWithTheForceToPay) {
  // Infect costs 30 and the caster holds 31, so the first hit leaves enough to pay and the second
  // does not. Jelly 1 is grey, and infect does not apply to it.
  TestBattle game({.field = {{"j132", {300, 300}, 31}, {"j611", {700, 300}}, kIdleEnemy}});
  chargeUp(game, tag::kChargeInfect);
  game.send(0, 1);
  game.land(2, 0, 1);
  game.step();
  EXPECT_TRUE(game.shows("infectBg1.png"));
  EXPECT_TRUE(game.rules().all_BallArray.empty());
  game.land(2, 0, 1);
  game.step();
  EXPECT_FALSE(game.shows("infectBg1.png"));
}

TEST(Conversion, WhateverHappensBeforeTheRedrawTheJellyEndsAsItsLastChangeLeftIt) {
  struct Case {
    const char* event;
    std::function<void(TestBattle&)> befall;
    Side side;
    const char* body;
    const char* cap;
  };
  const std::vector<Case> cases{
      {"send", [](TestBattle& game) { game.send(1, 0); }, Side::Blue, "j121.png", nullptr},
      {"level-up", [](TestBattle& game) { game.press(1, tag::kUpgradeButton); }, Side::Blue, "j122.png", nullptr},
      {"capture", [](TestBattle& game) { game.land(2, 1, 100); }, Side::Red, "j221.png", nullptr},
      {"freeze", [](TestBattle& game) { game.rules().screen().useFreeze(2, 1); }, Side::Grey, "j621.png",
       "freeze21.png"},
      {"infect", [](TestBattle& game) { game.rules().screen().useInfect(2, 1); }, Side::Blue, "j121.png",
       "infect21.png"},
      {"control", [](TestBattle& game) { game.rules().screen().useControl(2, 1); }, Side::Red, "j221.png", nullptr}};
  for (const Case& c : cases) {
    for (const bool byCharm : {false, true}) {
      SCOPED_TRACE(testing::Message() << c.event << (byCharm ? " after the charm" : " after control"));
      TestBattle game({.field = {{"j133", {200, 300}, 60},
                                 {.code = "j621", .at = {500, 300}, .force = 12, .star = 1},
                                 {"j233", {900, 300}, 50}},
                       .record = {.strengthenCount = 1, .meihuoCount = 1, .usingClothingNo = Outfit::Magician}});
      // Strengthen must already run and the drop must already lie on the jelly, so that the
      // conversion itself has to bring the boost, the outfit's bonus and the pick-up.
      game.tapButton(tag::propButton(PropKind::Strengthen));
      game.jelly(1).haveProp = PropDrop::SpeedUp;
      if (byCharm) {
        game.tapButton(kCharmButton);
        game.tapJelly(1);
      } else {
        game.rules().screen().useControl(0, 1);
      }
      c.befall(game);
      game.wait(0.6);
      const Jelly& jelly = game.jelly(1);
      EXPECT_EQ(jelly.jellyColor, c.side);
      EXPECT_TRUE(game.shows(c.body));
      EXPECT_EQ(jelly.magicStatus != MagicStatus::Normal, c.cap != nullptr);
      EXPECT_TRUE(c.cap == nullptr || game.shows(c.cap));
      const bool isBlue = c.side == Side::Blue;
      const JellyStats plain = statsOf(jelly.jellyType, jelly.level);
      // Only a jelly that ends blue has bonuses: 10 storage from the outfit, 2 defence from
      // Strengthen and the speed of the prop it picked up. The plain stats are those of its final
      // type and level, which covers the level-up row.
      EXPECT_EQ(jelly.stats.maxStorage, plain.maxStorage + (isBlue ? 10 : 0));
      EXPECT_EQ(jelly.stats.defensivePower, plain.defensivePower + (isBlue ? 2 : 0));
      EXPECT_EQ(jelly.stats.speed, plain.speed + (isBlue ? 50 / speedRatio : 0));
      game.wait(1);
      EXPECT_EQ(game.state().all_starCount, 1);
      EXPECT_EQ(std::ranges::count(game.audio().started, REPATHEF + "Get.mp3"), 2)
          << "the star and the prop, once each";
    }
  }
}

TEST(Charm, FollowsTheFingerAndStaysArmedUntilItLiftsOnAGreyJelly) {
  TestBattle game({.field = {{"j121", {200, 300}}, {"j611", {500, 300}, 9}, {"j611", {800, 200}, 9}, kIdleEnemy},
                   .record = {.meihuoCount = 2}});
  game.tapButton(kCharmButton);
  game.tapJelly(0);
  // Neither the tap on a blue jelly nor a drag that lifts over empty ground uses up the charm, and
  // while it is armed the drag chooses no sender.
  game.drag({500, 300}, {500, 500});
  EXPECT_TRUE(game.shows("meihuoOnJ.png"));
  EXPECT_FALSE(game.shows("selectedBg.png"));
  game.drag({500, 500}, {800, 200});
  game.wait(0.2);
  EXPECT_TRUE(game.jelly(1).isGrey());
  EXPECT_TRUE(game.jelly(2).isBlue() && game.shows("j111.png"));
  EXPECT_EQ(game.savedRecord().meihuoCount, 1);

  game.tapButton(kCharmButton);
  // Jelly 1 is the last grey one, so taking it with an ordinary ball leaves the armed charm
  // without a target.
  game.land(0, 1, 10);
  game.step();
  EXPECT_EQ(game.savedRecord().meihuoCount, 1) << "with no grey jelly left it goes back into the stock";
  EXPECT_TRUE(game.shows("prop_gold_gray.png"));
}

}  // namespace
}  // namespace wobble
