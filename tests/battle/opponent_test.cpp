/*
 * Checks how the computer sides choose targets, grow, support each other and cast, and then plays
 * long battles to see that no force goes wrong. StillBattle puts the same position back, so that
 * opponentTurn() can be called directly, once for a fixed choice or many times for odds. The long
 * battles let the game's own clock drive the turns instead. Jelly 0 is mostly the one that
 * decides.
 */
#include "battle/opponent.h"

#include <gmock/gmock.h>

#include <cmath>

#include "battle/targets.h"
#include "support/test_battle.h"

namespace wobble {
namespace {

// Lays the pieces out in a row, the first on the left.
BattleSetup inARow(std::vector<Piece> field, int level = 19) {
  // The pieces stand at 100, 260, 420 and so on, overwriting the places in the tables; seen from
  // the first, a lower number is therefore nearer.
  double x = 100;
  for (Piece& piece : field) piece.at = {std::exchange(x, x + 160), 300};
  return {.field = field, .level = level};
}

// A battle whose jellies hold what the layout says, whatever happened while its scene moved in.
struct StillBattle : TestBattle {
  // The field is kept because reset() reads the forces from it. The reset here undoes what the
  // scene's entrance let the jellies produce or send.
  explicit StillBattle(const std::vector<Piece>& field, int level = 19)
      : TestBattle(inARow(field, level)), field(field) {
    reset();
  }

  void reset() {
    while (!rules().all_BallArray.empty()) rules().removeBall(*rules().all_BallArray.back());
    // Undoes what a turn may leave behind, but not a change of side or level, so conditions with
    // such effects must come last. The lookup by jelly number needs a field of jellies alone.
    for (Jelly* each : rules().all_JellyArray) {
      each->value = field.at(each->jellyIndex).force;
      each->comeToRest();
      each->charge.drop();
      each->requestPower.reset();
      each->needSkillType.reset();
    }
  }

  // In percent of many turns from the same position.
  double oddsOf(
      const std::function<bool()>& happened, const std::function<void()>& prepare = [] {}) {
    int count = 0;
    for (int turn = 0; turn < 2000; ++turn) {
      reset();
      // This follows the reset, which would otherwise drop a charge that the preparation starts.
      prepare();
      opponentTurn(rules());
      if (happened()) ++count;
    }
    // Of 2000 turns 20 make one percent: 1180 hits give 59. Chance alone moves a result near 50 by
    // about one point, hence the tolerance of 3 in the tests.
    return count / 20.0;
  }

  std::vector<Piece> field;
};

TEST(Opponent, ChoosesItsTargetByTheOrderOfItsConcerns) {
  struct Case {
    const char* why;
    std::vector<Piece> others;  // After the red barrack that is choosing.
    // Counted in the whole field, where the choosing barrack is 0 and the first of the others 1.
    std::optional<int> target;
  };
  // Earlier rows win over later concerns. A guard of 20 is still weak enough and one of 21 is not;
  // the next guard is then not tried, though it holds 3, and the choice goes to the barrack of 5.
  // A green jelly is an ally of red and no target.
  for (const Case& c :
       std::vector<Case>{{"what it has lost", {{"j611", {}, 1}, {"j125", {}, 99, 5, 2}}, 2},
                         {"a lost barrack before a lost guard", {{"j121", {}, 1, 5, 2}, {"j111", {}, 9, 5, 2}}, 2},
                         {"its own weak ones", {{"j611", {}, 1}, {"j215", {}, 14, 5, 2}}, 2},
                         {"grey producers, the nearest", {{"j121", {}, 1}, {"j641", {}, 9}, {"j611", {}, 1}}, 2},
                         {"a weak guard of any side", {{"j111", {}, 1}, {"j322", {}, 20}}, 2},
                         {"only the nearest guard", {{"j122", {}, 21}, {"j121", {}, 3}, {"j111", {}, 5}}, 3},
                         {"grey magic among the weakest", {{"j111", {}, 5}, {"j631", {}, 5}}, 2},
                         {"nobody", {{"j311", {}, 1}}, std::nullopt}}) {
    SCOPED_TRACE(c.why);
    std::vector<Piece> field = c.others;
    field.insert(field.begin(), {"j215", {}, 20});
    StillBattle game(field);
    EXPECT_EQ(selectOutputTarget(game.rules(), game.jelly(0)), c.target);
  }
}

TEST(Opponent, AttacksTheWeakestJellyThatABallCanTake) {
  StillBattle game({{"j215", {}, 20}, {"j111", {}, 5}, {"j211", {}, 30}, {"j111", {}, 9}}, 18);
  EXPECT_EQ(selectOutputTarget(game.rules(), game.jelly(0)), 1);
  // The boss must belong to the player before red can destroy it.
  game.rules().changeSide(game.jelly(2), Side::Blue);
  game.land(0, 2, 100);
  ASSERT_TRUE(game.jelly(2).isDeath);
  // The destroyed boss holds 0 and is still blue, so it would be the weakest target if it were not
  // left out.
  EXPECT_EQ(selectOutputTarget(game.rules(), game.jelly(0)), 1);
}

TEST(Opponent, ATopBarrackAttacksMoreOftenAndHarderTheFullerItIs) {
  struct Case {
    double force, boldBall, attackOdds, boldOdds;
  };
  // The bold ball takes 60 to 70 percent: 35 of 50, or 15 of 25. At 24 the barrack does not attack
  // at all.
  for (const Case& c : {Case{50, 35, 100, 59}, {40, 26, 84, 41}, {34, 22, 69, 34}, {25, 15, 54, 18}, {24, 0, 0, 0}}) {
    SCOPED_TRACE(c.force);
    StillBattle game({{"j215", {}, c.force}, {"j111", {}, 5}});
    const auto& balls = game.rules().all_BallArray;
    EXPECT_NEAR(game.oddsOf([&] { return !balls.empty(); }), c.attackOdds, 3);
    // Other attacks send a ball of a different size, so the bold odds are part of the attack odds.
    EXPECT_NEAR(game.oddsOf([&] { return !balls.empty() && balls[0]->value == c.boldBall; }), c.boldOdds, 3);
  }
}

TEST(Opponent, JelliesGrowOrAskForWhatTheyLack) {
  struct Case {
    const char* why;
    std::vector<Piece> field;  // The first is watched.
    double left;
    std::optional<double> request;
  };
  // The ally has reached its highest level and can't spend on growth, and its presence is what
  // lets a jelly ask rather than act alone.
  const Piece ally{"j213", {}, 1, 3}, blue{"j113", {}, 1};
  // The upgrade costs 10 and five must remain, so 15 buys it and 14 does not. The guard aims at
  // 20, two thirds of 30, and asks for the missing 8; the magic jelly holds 15 and asks for 35 to
  // reach 50.
  for (const Case& c : std::vector<Case>{
           {"a barrack levels with five to spare", {{"j212", {}, 15}, blue}, 5, std::nullopt},
           {"a poorer one waits", {{"j212", {}, 14}, blue}, 14, std::nullopt},
           {"or asks a strong side", {{"j212", {}, 14}, ally, blue}, 14, 20},
           {"a guard wants two thirds", {{"j223", {}, 12}, ally, blue}, 12, 8},
           {"and keeps up with the player", {{"j221", {}, 15}, ally, blue, blue}, 5, std::nullopt},
           {"a lone guard attacks", {{"j223", {}, 12}, blue}, 6, std::nullopt},
           {"an evolution waits for its price",
            {{.code = "j241", .force = 9, .evolution = 3}, ally, blue},
            9,
            std::nullopt},
           {"a lone one becomes a barrack", {{.code = "j241", .force = 9, .evolution = 3}, blue}, 4, std::nullopt},
           {"magic saves for a strong player", {{"j231", {}, 15, 1}, ally, {"j115", {}, 40}}, 15, 35}}) {
    SCOPED_TRACE(c.why);
    StillBattle game(c.field);
    opponentTurn(game.rules());
    EXPECT_EQ(game.jelly(0).value, c.left);
    EXPECT_EQ(game.jelly(0).requestPower, c.request);
  }
}

TEST(Opponent, SupportsARequesterUntilEnoughIsOnItsWay) {
  StillBattle game({{"j215", {}, 40}, {"j223", {}, 5}, {"j111", {}, 5}});
  std::vector<int> receivers;
  for (int turn = 0; turn < 30; ++turn) {
    // The supporter is refilled and brought to rest for each turn, and the game takes no step, so
    // the balls stay in flight and add up.
    game.jelly(0).value = 40;
    game.jelly(0).comeToRest();
    game.jelly(1).requestPower = 40;
    opponentTurn(game.rules());
  }
  for (const JellyBall* ball : game.rules().all_BallArray) receivers.push_back(ball->recieveJellyIndex);
  // Should there be fewer than five balls, the list is filled with zeros and the comparison fails.
  receivers.resize(5);
  // Three balls cover the request; from then on the supporter attacks the blue jelly.
  EXPECT_THAT(receivers, testing::ElementsAre(1, 1, 1, 2, 2));
}

TEST(Opponent, ChoosesASkillByThePlayersStrengthAndCastsItOnHisMagic) {
  struct Case {
    double blueForce;
    int maxlv;
    std::array<double, 3> odds;
  };
  // The odds stand in the order of the skills, and the highest level limits how many there are.
  // They need not add up to 100: at 40 points and level 3 each has 20, and the other 40 turns
  // start nothing.
  for (const Case& c : {Case{40, 1, {100, 0, 0}},
                        {40, 2, {20, 20, 0}},
                        {40, 3, {20, 20, 20}},
                        {25, 1, {25, 0, 0}},
                        {25, 3, {25, 25, 0}},
                        {24, 3, {0, 0, 0}}}) {
    StillBattle game({{"j233", {}, 60, c.maxlv}, {"j215", {}, 1}, {"j115", {}, c.blueForce}, {"j131", {}, 1}});
    for (const Skill skill : kSkills) {
      EXPECT_NEAR(game.oddsOf([&] { return game.jelly(0).charge.skill() == skill; }), rowOf(c.odds, skill), 3);
    }
    // Set by hand to skip the charging. The cast comes after the counting because it wins jelly 3
    // over, which a reset would not undo.
    game.jelly(0).charge.gatherstatus = GatherStatus::ControlReady;
    opponentTurn(game.rules());
    EXPECT_EQ(game.jelly(3).jellyColor, Side::Red);
  }
}

// A living boss shrugs the skill off, so the charge is spent in vain; a destroyed one is not even looked at.
TEST(Opponent, CastsOnTheStrongestJellyThatIsNoGuardALivingBossWonOverIncluded) {
  StillBattle game({{"j233", {}, 60}, {"j215", {}, 1}, {"j211", {}, 30}, {"j125", {}, 99}}, 18);
  game.rules().changeSide(game.jelly(2), Side::Blue);
  // The blue boss of 30 is chosen over the guard of 99, so the charge is used up and the guard
  // stays as it was.
  game.jelly(0).charge.gatherstatus = GatherStatus::FreezeReady;
  opponentTurn(game.rules());
  EXPECT_TRUE(game.jelly(0).charge.isIdle());
  EXPECT_EQ(game.jelly(3).magicStatus, MagicStatus::Normal);

  game.land(1, 2, 100);
  ASSERT_TRUE(game.jelly(2).isDeath);
  game.jelly(0).charge.gatherstatus = GatherStatus::FreezeReady;
  // With the boss destroyed the guard is the one blue jelly left, and is frozen after all.
  opponentTurn(game.rules());
  EXPECT_EQ(game.jelly(3).magicStatus, MagicStatus::Frozen);
}

TEST(Opponent, TurnsOnAChargingMagicJelly) {
  // The grey jelly of 1 would be the easier prey, so a ball towards jelly 2 shows that the charge
  // decides.
  StillBattle game({{"j213", {}, 30}, {"j611", {}, 1}, {"j131", {}, 20}});
  game.jelly(2).charge.start(Skill::Freeze, 13);
  opponentTurn(game.rules());
  ASSERT_EQ(game.rules().all_BallArray.size(), 1);
  EXPECT_EQ(game.rules().all_BallArray[0]->recieveJellyIndex, 2);
}

TEST(Opponent, ThreatenedAndTooWeakToStrikeItFeedsItsTopBarrackIfItHasOne) {
  for (const auto& [ally, odds] : {std::pair{"j212", 81}, {"j213", 0}, {"j222", 0}}) {
    SCOPED_TRACE(ally);
    StillBattle game({{"j131", {}, 20}, {ally, {}, 1}, {"j211", {}, 20}}, 18);  // The third is the boss.
    // Started anew for each turn, since the reset drops every charge.
    const auto threaten = [&game] { game.jelly(0).charge.start(Skill::Freeze, 13); };
    EXPECT_NEAR(game.oddsOf([&] { return !game.rules().all_BallArray.empty(); }, threaten), odds, 3);
  }
}

TEST(Opponent, ActsMoreOftenInLaterLevelsAndNeverInTheFirst) {
  for (const auto& [level, turns] : {std::pair{1, 0}, {14, 4}, {16, 5}, {24, 5}, {26, 10}}) {
    SCOPED_TRACE(level);
    // The blue guard is far too strong to fall, so the position stays the same throughout.
    TestBattle game(inARow({{"j125", {}, 9999}, {"j215", {}, 50}}, level));
    int sends = 0;
    for (int cycle = 0; cycle < 20; ++cycle) {
      // A barrack with 50 attacks in each of its turns, so counting the sends counts the turns: 4
      // in 20 cycles is one in five, 10 is one in two.
      game.jelly(1).value = 50;
      game.awaitCycles(1);
      if (game.jelly(1).value < 50) ++sends;
    }
    EXPECT_EQ(sends, turns);
  }
}

// Five minutes against a blue side that keeps sending, levelling and casting. Returns the forces at the end.
std::vector<double> playLongBattle(int64_t startTime) {
  TestBattle game({.field = busyField(), .level = 18, .time = startTime});
  GameBattleScene& battle = game.rules();
  for (int second = 0; second < 300 && game.state().all_flag_Battling; ++second) {
    const Jellies blue = ofSide(battle.all_JellyArray, Side::Blue);
    if (!blue.empty()) {
      // The orders pass from one blue jelly to the next, second by second, and the list is read
      // anew because sides change.
      Jelly& actor = *blue.at(second % blue.size());
      if (actor.knows(Skill::Freeze) && actor.charge.isIdle()) actor.charge.start(Skill::Freeze, 13);
      if (second % 3 == 0 && actor.value >= actor.stats.updateComsume) battle.updateJelly(actor);
      // Sends fall on seconds 1, 4, 7, 10 and 13, which aim at jellies 7, 13, 4, 10 and 1, and so
      // on in the same round.
      if (second % 3 == 1) game.send(actor.jellyIndex, second * 7 % 15);
    }
    // Three are kept in every step, or a freeze on the last blue jelly would end some battles before the five minutes
    // are over.
    for (int step = 0; step < kStepsPerSecond; ++step) {
      for (const int keeper : {0, 1, 5}) {
        if (!game.jelly(keeper).isBlue()) battle.changeSide(game.jelly(keeper), Side::Blue);
      }
      game.jelly(0).value = 200;
      game.step();
      // Checked after each step, as a bad value might be gone by the end. A ball must hold more
      // than 0, a jelly may be empty.
      for (const Jelly* jelly : battle.all_JellyArray) EXPECT_TRUE(jelly->value >= 0 && std::isfinite(jelly->value));
      for (const JellyBall* ball : battle.all_BallArray) EXPECT_TRUE(ball->value > 0 && std::isfinite(ball->value));
    }
  }
  EXPECT_THAT(game.warnings(), testing::IsEmpty());
  EXPECT_TRUE(game.state().all_flag_Battling) << "over before the five minutes were";
  std::vector<double> forces;
  for (const Jelly* jelly : battle.all_JellyArray) forces.push_back(jelly->value);
  return forces;
}

class LongBattles : public testing::TestWithParam<int> {};

TEST_P(LongBattles, KeepEveryForceSound) {
  // The parameter picks a block of 25 start times: 2 covers 50 to 74. Four blocks make a hundred,
  // and each can be run by itself.
  for (int start = 0; start < 25; ++start) playLongBattle(kTestTime + 25 * GetParam() + start);
}

INSTANTIATE_TEST_SUITE_P(OverAHundredStartTimes, LongBattles, testing::Range(0, 4));

TEST(Opponent, TheStartTimeAloneDecidesTheBattle) {
  // Equal starts must give equal forces, and one unit of time later other ones. This also makes
  // the counted odds repeatable.
  EXPECT_EQ(playLongBattle(kTestTime), playLongBattle(kTestTime));
  EXPECT_NE(playLongBattle(kTestTime), playLongBattle(kTestTime + 1));
}

}  // namespace
}  // namespace wobble
