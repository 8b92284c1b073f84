/*
 * Checks timed boosts and dropped props in simulated battles built on one stocked setup. Props
 * start through the buttons, which spend the stock, through the rules as pick-ups, or by capturing
 * a jelly that holds a drop. The tests then let cycles pass and compare jelly stats, remaining
 * times, icons and the stock.
 */
#include <gmock/gmock.h>

#include "battle/tags.h"
#include "support/test_battle.h"

namespace wobble {
namespace {

using enum PropKind;

// The two fixed pieces go in front of the caller's, so the player's jelly is index 0, the idle
// enemy is 1 and extra pieces count from 2.
BattleSetup stocked(std::vector<Piece> more = {}) {
  more.insert(more.begin(), {{"j121", {200, 200}, 4}, kIdleEnemy});
  return {.field = more, .record = {.speedUpCount = 2, .growthSubstanceCount = 2, .strengthenCount = 2}};
}

void tapProp(TestBattle& game, PropKind prop) {
  game.tapButton(tag::kFirstPropButton + static_cast<int>(prop));
}

TEST(Props, EachBoostsThePlayersJelliesOnceForFortyOneCycles) {
  struct Case {
    PropKind prop;
    double JellyStats::*stat;
    double plain, boosted;
  };
  for (const Case& c : {Case{SpeedUp, &JellyStats::speed, 0.8, 1.8},
                        {GrowthSubstance, &JellyStats::productivity, 0, 1},
                        {Strengthen, &JellyStats::defensivePower, 2, 4}}) {
    SCOPED_TRACE(propName(c.prop));
    TestBattle game(stocked());
    tapProp(game, c.prop);
    game.awaitCycles(40);
    tapProp(game, c.prop);  // It stands at 0, and still runs.
    // The first tap took the stock from 2 to 1; tapping a prop that is still running must not
    // spend another.
    EXPECT_EQ(game.savedRecord().stock(c.prop), 1);
    EXPECT_DOUBLE_EQ(game.jelly(0).stats.*c.stat, c.boosted);
    EXPECT_DOUBLE_EQ(game.jelly(1).stats.*c.stat, c.plain);
    // Cycle 41 is the first without the boost, so a remaining time of 0 is still a boosted cycle.
    game.awaitCycles(1);
    EXPECT_DOUBLE_EQ(game.jelly(0).stats.*c.stat, c.plain);
    game.wait(0.3);
    EXPECT_FALSE(game.shows(rowOf(all_table_Props, c.prop).badge));
  }
}

TEST(Props, AThirdIsRefusedAndANewBadgeCoversNoOther) {
  TestBattle game(stocked());
  for (const PropKind prop : {SpeedUp, GrowthSubstance, Strengthen}) tapProp(game, prop);
  EXPECT_EQ(game.record().strengthenCount, 2);
  game.awaitCycles(20);
  // A pick-up renews a running prop. SpeedUp restarts at cycle 20, while GrowthSubstance, begun at
  // 0, has run out by cycle 42, so Strengthen gets a free place beside a badge that never left.
  game.rules().prop.take(SpeedUp);
  game.awaitCycles(22);
  tapProp(game, Strengthen);
  game.wait(0.3);
  EXPECT_FALSE(game.picture("jiasuTimeCount.png").box.overlaps(game.picture("qianghuaTimeCount.png").box));
}

TEST(Props, APickedUpThirdEndsTheOneWithLeastTimeLeft) {
  struct Case {
    PropKind first, second;
    int cyclesBetween;
    PropKind picked, ended;
    PickUp how = PickUp::Plain;
  };
  // With no cycle between them both props have equal time left, and the rows pin down the tie:
  // Strengthen goes first, then SpeedUp before GrowthSubstance, but GrowthSubstance before SpeedUp
  // when the charm picks up. One cycle between them leaves the older prop with less time, so
  // GrowthSubstance goes.
  for (const Case& c : {Case{GrowthSubstance, Strengthen, 0, SpeedUp, Strengthen},
                        {GrowthSubstance, Strengthen, 1, SpeedUp, GrowthSubstance},
                        {SpeedUp, Strengthen, 0, GrowthSubstance, Strengthen},
                        {SpeedUp, GrowthSubstance, 0, Strengthen, SpeedUp},
                        {SpeedUp, GrowthSubstance, 0, Strengthen, GrowthSubstance, PickUp::ByCharm}}) {
    TestBattle game(stocked());
    Prop& props = game.rules().prop;
    props.take(c.first);
    game.awaitCycles(c.cyclesBetween);
    props.take(c.second);
    props.take(c.picked, c.how);
    EXPECT_EQ(props.remainTime(c.ended), std::nullopt);
    EXPECT_EQ(props.all_usingPropCount(), 2);
  }
}

TEST(Props, OneThatStandsAtZeroStillRunsForAPickUpACaptureAndAControl) {
  TestBattle game(stocked({{"j611", {600, 200}}, {"j133", {800, 400}, 150}, {"j611", {400, 450}}}));
  Prop& props = game.rules().prop;
  tapProp(game, Strengthen);
  game.awaitCycles(40);
  ASSERT_EQ(props.remainTime(Strengthen), 0);
  game.land(0, 2, 1);
  EXPECT_EQ(game.jelly(2).stats.defensivePower, 3);
  game.rules().screen().useControl(3, 4);
  EXPECT_EQ(game.jelly(4).stats.defensivePower, 3);
  props.take(Strengthen);
  // Taking a running prop resets its time to 40. It neither counts twice nor stacks, so jelly 0
  // stays at 2 + 2 = 4.
  EXPECT_EQ(props.remainTime(Strengthen), 40);
  EXPECT_EQ(props.all_usingPropCount(), 1);
  EXPECT_EQ(game.jelly(0).stats.defensivePower, 4);
  game.awaitCycles(41);
  EXPECT_EQ(game.jelly(2).stats.defensivePower, 1);
}

TEST(Props, BoostsAndTheMagiciansCapacityFollowOwnership) {
  BattleSetup setup = stocked({{"j233", {700, 400}, 150}});
  setup.record.usingClothingNo = Outfit::Magician;
  TestBattle game(setup);
  tapProp(game, Strengthen);
  for (const auto& lose :
       std::vector<std::function<void()>>{[&] { game.land(1, 0, 500); }, [&] { game.rules().screen().useFreeze(2, 0); },
                                          [&] { game.rules().screen().useControl(2, 0); }}) {
    lose();
    EXPECT_EQ(game.jelly(0).stats.defensivePower, 2);
    EXPECT_EQ(game.jelly(0).stats.maxStorage, 10);
    // Emptied first, so that a ball of 2 captures it whatever the last loss left inside. The
    // capture also makes jelly 0 blue again for the next pass.
    game.jelly(0).value = 0;
    Jelly blue(game.director(), {.side = Side::Blue}, 9, {});
    game.rules().recieveJellyBall(game.jelly(0), JellyBall(game.director(), blue, 0, 2));
    EXPECT_EQ(game.jelly(0).stats.defensivePower, 4);
    EXPECT_EQ(game.jelly(0).stats.maxStorage, 20);
  }
}

BattleSetup hundredCandidates(int64_t time = kTestTime) {
  BattleSetup setup = stocked();
  for (int i = 0; i < 100; ++i) setup.field.push_back({.code = "j611", .at = {300.0 + 5 * i, 400}, .prop = 1});
  setup.time = time;
  return setup;
}

std::vector<int> jelliesWithDrops(TestBattle& game) {
  std::vector<int> indexes;
  for (const Jelly* jelly : game.rules().all_JellyArray) {
    if (jelly->propIcon) indexes.push_back(jelly->jellyIndex);
  }
  return indexes;
}

TEST(Props, EighteenInAHundredDropAtFortyAndTwentySevenMoreAtSixty) {
  constexpr int kBattles = 20;
  // The map keeps its keys sorted, so each wait below covers the gap from one time to the next.
  std::map<int, double> percentByTime{{39, 0}, {40, 0}, {59, 0}, {60, 0}};
  for (int battle = 0; battle < kBattles; ++battle) {
    TestBattle game(hundredCandidates(kTestTime + battle));
    for (auto& [time, percent] : percentByTime) {
      game.awaitCycles(time - game.state().all_duration);
      percent += static_cast<double>(jelliesWithDrops(game).size()) / kBattles;
    }
  }
  EXPECT_EQ(percentByTime[39], 0);
  EXPECT_NEAR(percentByTime[40], 18, 3);
  // Exact equality works for these doubles because, with no drops in between, both sums add the
  // same counts in the same order.
  EXPECT_EQ(percentByTime[59], percentByTime[40]);
  EXPECT_NEAR(percentByTime[60], 45, 3);
}

TEST(Props, EachDroppedIconBelongsToItsJelly) {
  TestBattle game(hundredCandidates());
  game.awaitCycles(70);
  const std::vector<int> lying = jelliesWithDrops(game);
  // A capture by the enemy removes the icon and gives the player nothing, while the player's own
  // capture starts a prop. Only these two icons may vanish.
  game.land(1, lying.at(2), 1);
  EXPECT_EQ(game.rules().prop.all_usingPropCount(), 0);
  game.land(0, lying.at(1), 1);
  EXPECT_EQ(game.rules().prop.all_usingPropCount(), 1);
  EXPECT_EQ(jelliesWithDrops(game).size(), lying.size() - 2);
  EXPECT_THAT(jelliesWithDrops(game), testing::Not(testing::Contains(testing::AnyOf(lying[1], lying[2]))));
}

}  // namespace
}  // namespace wobble
