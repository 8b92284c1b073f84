/*
 * Plays small battles to follow the force in jellies and balls: made over time, sent, worn down,
 * landed, and spent on growth. In a code such as j123 the digits stand for side, kind and level,
 * and the number passed to jelly() is the place in the field among jellies alone. Tables usually
 * watch jelly 0 and fill the rest of the field so that the battle can go on. Times are checked to
 * the step, so the order of waiting and pressing matters.
 */
#include <gmock/gmock.h>

#include "battle/tags.h"
#include "support/test_battle.h"

namespace wobble {
namespace {

using testing::Contains;
using testing::Not;

TEST(Production, FillsUpToTheCapacityAndDrainsWholePointsAboveIt) {
  struct Case {
    const char* code;
    double before, after;  // Three cycles apart.
    Outfit outfit = Outfit::None;
    MagicStatus status = MagicStatus::Normal;
  };
  // A cycle adds 0.4 to the first jelly, hence 1.2 in three. Above the capacity of 10 one point
  // goes a cycle, but not below it: 12.7 falls to 10.7 and stops, and 10.5 stays. An infected
  // jelly loses a point a cycle and ends at 0.
  for (const Case& c : {Case{"j111", 0, 1.2},
                        {"j111", 9.8, 10},
                        {"j111", 10.5, 10.5},
                        {"j111", 12.7, 10.7},
                        {"j141", 0, 0.9},
                        {"j121", 3, 3, Outfit::WildElf},
                        {"j111", 0, 1.8, Outfit::WildElf},
                        {"j111", 10, 11.2, Outfit::Magician},
                        {"j611", 30, 30},
                        {"j111", 8, 5, Outfit::None, MagicStatus::Infected},
                        {"j111", 1.5, 0, Outfit::None, MagicStatus::Infected}}) {
    SCOPED_TRACE(testing::Message() << c.code << " from " << c.before);
    TestBattle game(
        {.field = {{c.code, {200, 200}}, {"j121", {400, 200}}, kIdleEnemy}, .record = {.usingClothingNo = c.outfit}});
    // Waiting for a cycle to end before the values are set makes the three that follow whole ones.
    game.awaitCycles(1);
    game.jelly(0).value = c.before;
    game.jelly(0).magicStatus = c.status;
    const double producedBefore = game.state().all_productConsume;
    game.awaitCycles(3);
    game.step();
    EXPECT_NEAR(game.jelly(0).value, c.after, 1e-9);
    // The statistic counts growth alone: from 9.8 to 10 adds 0.2, while any loss adds nothing.
    EXPECT_NEAR(game.state().all_productConsume - producedBefore, std::max(0.0, c.after - c.before), 1e-9);
  }
}

TEST(Arrival, ReinforcesHoldsOrCaptures) {
  struct Case {
    const char* target;
    double force;
    int from;  // 1 is blue, 2 red.
    double ball;
    Side side;
    // What is spent counts the player's force used up on computer jellies; grey targets and red
    // attacks leave it at 0.
    double left, spent;
    Outfit outfit = Outfit::None;
  };
  // A ball of 30 pays 5 for a red 5 and captures with 25. A guard's points cost 2.5 each, so 4 of
  // them use up 10 of 12; with RoyalGuard they cost 3 and the jelly holds at exactly 0. With
  // GuardianAngel a ball of 9 takes 6 away. A jelly brought to 0 keeps its side.
  for (const Case& c : {Case{"j111", 8, 1, 5, Side::Blue, 13, 0},
                        {"j211", 5, 1, 5, Side::Red, 0, 5},
                        {"j211", 5, 1, 30, Side::Blue, 25, 5},
                        {"j221", 4, 1, 12, Side::Blue, 2, 10},
                        {"j611", 5, 1, 7, Side::Blue, 2, 0},
                        {"j121", 4, 2, 12, Side::Red, 2, 0},
                        {"j121", 4, 2, 12, Side::Blue, 0, 0, Outfit::RoyalGuard},
                        {"j111", 9, 2, 9, Side::Blue, 3, 0, Outfit::GuardianAngel}}) {
    SCOPED_TRACE(testing::Message() << c.target << " hit by " << c.ball);
    TestBattle game(
        {.field = {{c.target, {200, 200}}, {"j121", {400, 200}}, kIdleEnemy}, .record = {.usingClothingNo = c.outfit}});
    game.jelly(0).value = c.force;
    game.land(c.from, 0, c.ball);
    EXPECT_EQ(game.jelly(0).jellyColor, c.side);
    EXPECT_DOUBLE_EQ(game.jelly(0).value, c.left);
    EXPECT_DOUBLE_EQ(game.state().all_attackConsume, c.spent);
  }
}

TEST(Arrival, ThePlayerWinsTheStarOnceItHasFlownAndAComputerSideDestroysIt) {
  for (const bool byPlayer : {true, false}) {
    TestBattle game({.field = {{.code = "j611", .at = {200, 200}, .star = 1}, {"j121", {400, 200}}, kIdleEnemy}});
    game.land(byPlayer ? 1 : 2, 0, 1);
    // This second ball is blue in both rounds: it would win the star if the red capture before it
    // had left one.
    game.land(1, 0, 5);
    // The star is credited between 1.1 and 1.3 seconds after the landing, not at the capture.
    game.wait(1.1);
    EXPECT_EQ(game.state().all_starCount, 0);
    game.wait(0.2);
    EXPECT_EQ(game.state().all_starCount, byPlayer ? 1 : 0);
    EXPECT_FALSE(game.shows("vStart.png"));
  }
}

TEST(Arrival, ABossIsDestroyedAndIgnoresLaterBalls) {
  // In level 18 the third jelly is a boss, whatever its code says.
  TestBattle game({.field = {{"j121", {100, 200}}, kIdleEnemy, {"j211", {600, 300}, 5}}, .level = 18});
  game.land(0, 2, 50);
  // The second ball meets a destroyed boss and must neither revive nor capture it; the cycles that
  // follow must not refill it.
  game.land(0, 2, 50);
  game.awaitCycles(5);
  EXPECT_TRUE(game.jelly(2).isDeath);
  EXPECT_EQ(game.jelly(2).jellyColor, Side::Red);
  EXPECT_EQ(game.jelly(2).value, 0);
  EXPECT_EQ(game.picture("boss1Die.png").box.centre(), (Vec2{600, 275}));
}

TEST(Sending, HalfTheForceWalksRoundAWallAtTheSendersSpeed) {
  const auto stepsToArrive = [](std::vector<Piece> field, Outfit outfit) {
    // The pieces go behind any wall, which takes no jelly number, so the sender is 0 and the
    // target 1 in all three runs.
    field.insert(field.end(), {{"j133", {200, 335}, 21.9}, {"j611", {680, 335}, 50}, kIdleEnemy});
    TestBattle game({.field = field, .record = {.usingClothingNo = outfit}});
    game.send(0, 1);
    // Only whole points leave: half of 21.9 is 10.95, so 10 go and 11.9 stay.
    EXPECT_DOUBLE_EQ(game.jelly(0).value, 11.9);
    int steps = 1;
    // The limit ends the loop if the ball never arrives.
    for (; game.jelly(1).value == 50 && steps < 1000; ++steps) game.step();
    EXPECT_EQ(game.jelly(1).value, 40);
    return steps;
  };
  // The way is 480 long and a step covers 1.6, or 1.8 in the outfit, which makes 300 or about 267
  // steps. The wall forces a way of more than 530.
  EXPECT_NEAR(stepsToArrive({}, Outfit::None), 480 / 1.6, 1);
  EXPECT_NEAR(stepsToArrive({}, Outfit::ShadowAssassin), 480 / 1.8, 1);
  EXPECT_GT(stepsToArrive({{"z41", {440, 310}}}, Outfit::None), 530 / 1.6);
}

TEST(Sending, NothingLeavesAJellyThatIsWeakSquashingOrCharging) {
  TestBattle game(
      {.field = {{"j121", {200, 200}, 1.9}, {"j124", {400, 200}, 40}, {"j131", {600, 200}, 40}, kIdleEnemy}});
  // Half of 1.9 holds no whole point, so no ball is made.
  game.send(0, 1);
  game.press(2, tag::kChargeFreeze);
  game.send(2, 1);
  EXPECT_TRUE(game.rules().all_BallArray.empty());
  // The first send halves 40 to 20 and starts a squash; the second falls into it and is refused.
  // After 0.32 seconds the next takes 10.
  game.send(1, 0);
  game.send(1, 0);
  EXPECT_EQ(game.jelly(1).value, 20);
  game.wait(0.32);
  game.send(1, 0);
  EXPECT_EQ(game.jelly(1).value, 10);
}

TEST(Sending, WithoutAWayTheForceIsLost) {
  std::vector<Piece> walledOff{{"j124", {200, 300}, 40}, kIdleEnemy};
  // The walls form a column across the height at 600, between the sender and the right side.
  for (const double y : {50, 200, 350, 500, 650}) walledOff.push_back({"z41", {600, y}});
  const std::vector<Piece> offTheGrid{{"j124", {200, 300}, 40}, {"j221", {900, 900}, 1}};
  const std::vector<Piece> atTheEdge{{"j124", {12, 300}, 40}, {"j221", {4, 480}, 1}};
  for (const auto& field : {walledOff, offTheGrid, atTheEdge}) {
    TestBattle game({.field = field});
    // No ball comes back, yet the sender has paid its half: 40 becomes 20. Callers must therefore
    // expect null.
    EXPECT_EQ(game.rules().createJellyBall(0, kHalf, 1), nullptr);
    EXPECT_EQ(game.jelly(0).value, 20);
  }
}

TEST(Shots, AGuardWearsDownForeignBallsUnlessItIsFrozen) {
  const auto forceThatArrives = [](const char* guard, double sent, MagicStatus status) {
    // The sender holds twice the amount, so half of it is exactly what is sent. The guard stands
    // 120 beside the straight way.
    TestBattle game({.field = {{"j133", {200, 200}, 2 * sent}, {"j133", {800, 200}}, {guard, {500, 320}}, kIdleEnemy}});
    game.jelly(2).magicStatus = status;
    game.wait(2);
    game.send(0, 1);
    game.awaitBalls();
    EXPECT_FALSE(game.shows("grayBall.png"));
    return game.jelly(1).value;
  };
  // The grey guard takes 4 from a ball of 20 and wipes out one of 2. A frozen guard and one of the
  // ball's own side take nothing.
  EXPECT_EQ(forceThatArrives("j621", 20, MagicStatus::Normal), 16);
  EXPECT_EQ(forceThatArrives("j621", 2, MagicStatus::Normal), 0);
  EXPECT_EQ(forceThatArrives("j621", 20, MagicStatus::Frozen), 20);
  EXPECT_EQ(forceThatArrives("j121", 20, MagicStatus::Normal), 20);
}

TEST(Growth, ALevelIsPaidAtOnceAndComesOnceWhateverIsAskedMeanwhile) {
  TestBattle game({.field = {{"j123", {200, 200}, 30}, {"j121", {400, 200}}, kIdleEnemy},
                   .record = {.usingClothingNo = Outfit::Cowboy}});
  game.press(0, tag::kUpgradeButton);
  // The price of 16 is gone before the level comes, and the statistic below counts it once.
  EXPECT_EQ(game.jelly(0).value, 14);
  game.jelly(0).value = 30;
  // Both orders fall into the squash and must be ignored: the 30 points set here are all there
  // afterwards.
  game.send(0, 1);
  game.press(0, tag::kUpgradeButton);
  EXPECT_EQ(game.jelly(0).level, 3);
  game.wait(1);
  EXPECT_EQ(game.jelly(0).level, 4);
  EXPECT_EQ(game.jelly(0).value, 30);
  EXPECT_EQ(game.jelly(0).stats.maxStorage, 50);
  EXPECT_EQ(game.state().all_updateConsume, 16);
  EXPECT_TRUE(game.shows("j124.png"));
}

TEST(Growth, TheNewLevelTakesTheBoostsThatRunWhenItComes) {
  TestBattle game({.field = {{"j111", {200, 200}, 30}, kIdleEnemy}, .record = {.strengthenCount = 1}});
  game.press(0, tag::kUpgradeButton);
  // The prop is used after the upgrade was paid but before it is done, and still counts for the
  // new level.
  game.tapButton(tag::kFirstPropButton + static_cast<int>(PropKind::Strengthen));
  game.wait(1);
  EXPECT_EQ(game.jelly(0).level, 2);
  EXPECT_EQ(game.jelly(0).stats.defensivePower, 3);
  while (game.rules().prop.remainTime(PropKind::Strengthen) != 0) game.awaitCycles(1);
  // A cycle lasts 0.9 seconds, so 0.2 are left for the payment to come just before the prop's last
  // cycle ends.
  game.wait(0.7);
  game.press(0, tag::kUpgradeButton);  // Paid while the prop still runs; it ends during the squash.
  game.awaitCycles(1);
  game.wait(0.5);
  EXPECT_EQ(game.jelly(0).level, 3);
  EXPECT_EQ(game.jelly(0).stats.defensivePower, 1);
}

TEST(Growth, AnEvolutionKeepsItsFeetOnTheGroundAndAGuardStartsToShoot) {
  TestBattle game({.field = {{"j141", {300, 300}, 10}, kIdleEnemy}});
  game.press(0, tag::kEvolveToGuard);
  game.wait(1);
  EXPECT_EQ(game.jelly(0).jellyType, Kind::Guard);
  EXPECT_LT(game.jelly(0).value, 1);
  // The place moves up by 12 with the new shape, from 300 to 312.
  EXPECT_EQ(game.jelly(0).position(), (Vec2{300, 312}));
  // A new guard has to enter this list, which the layout otherwise fills.
  EXPECT_THAT(game.rules().guardJellyIndexs, Contains(0));
  EXPECT_EQ(game.pictures("attackScope.png").size(), 2);
}

TEST(Growth, WhatBefallsAJellyDuringTheSquashStays) {
  struct Case {
    const char* event;
    std::function<void(TestBattle&)> befall;
    MagicStatus status;
    GatherStatus charge;
    const char* picture;
  };
  // The jelly charges and grows at once when the event strikes. Growth goes through in each case,
  // while stopping, freezing and infecting each end the charge, and the new picture must match the
  // level as well as the state.
  for (const Case& c :
       std::vector<Case>{{"nothing", [](TestBattle&) {}, MagicStatus::Normal, GatherStatus::ChargingFreeze, "j132.png"},
                         {"stop", [](TestBattle& game) { game.press(0, tag::kStopFreeze); }, MagicStatus::Normal,
                          GatherStatus::Idle, "j132.png"},
                         {"freeze", [](TestBattle& game) { game.rules().screen().useFreeze(1, 0); },
                          MagicStatus::Frozen, GatherStatus::Idle, "freeze32.png"},
                         {"infect", [](TestBattle& game) { game.rules().screen().useInfect(1, 0); },
                          MagicStatus::Infected, GatherStatus::Idle, "infect32.png"}}) {
    SCOPED_TRACE(c.event);
    TestBattle game({.field = {{"j131", {300, 300}, 45}, {"j233", {900, 300}, 100}, {"j121", {100, 150}}}});
    // The 45 points pay for the charge and the upgrade together.
    game.press(0, tag::kChargeFreeze);
    game.press(0, tag::kUpgradeButton);
    c.befall(game);
    game.wait(0.6);
    EXPECT_EQ(game.jelly(0).level, 2);
    EXPECT_EQ(game.jelly(0).magicStatus, c.status);
    EXPECT_EQ(game.jelly(0).charge.gatherstatus, c.charge);
    EXPECT_TRUE(game.shows(c.picture));
  }
}

TEST(Tick, ACycleIsNineTenthsOfASecondAndAPauseStopsIt) {
  TestBattle game({.field = {{"j111", {200, 200}}, kIdleEnemy}});
  game.awaitCycles(1);
  // A cycle is 54 steps. One has passed already, so one step short of ten more the count is 10,
  // and the next step makes it 11.
  game.step(54 * 10 - 1);
  EXPECT_EQ(game.state().all_duration, 10);
  game.step();
  EXPECT_TRUE(game.showsText("00:11"));
  game.tapButton(tag::kPauseButton);
  const double force = game.jelly(0).value;
  game.wait(5);
  EXPECT_EQ(game.state().all_duration, 11);
  EXPECT_EQ(game.jelly(0).value, force);
}

TEST(Tick, AHitIsHeardAtMostEveryOtherSecond) {
  // With 50 points the target outlasts the three hits of 1, so no capture mixes its own effects
  // in.
  TestBattle game({.field = {{"j611", {200, 200}, 50}, {"j121", {400, 200}}, kIdleEnemy}});
  const auto hit = [&game] {
    game.land(1, 0, 1);
    return game.sounds();
  };
  EXPECT_THAT(hit(), Contains("Beaten1.mp3"));
  game.wait(1);
  EXPECT_THAT(hit(), Not(Contains("Beaten1.mp3")));
  game.wait(1);
  EXPECT_THAT(hit(), Contains("Beaten1.mp3"));
}

}  // namespace
}  // namespace wobble
