/*
 * Checks how battles end and what the end writes to the player's record: stars, highest level,
 * energy, gold and the finished task. Most tests set up a field that one order can decide, wait
 * for the battling flag to drop and read the saved record. The last one plays a hundred battles
 * with random touches and checks that the jellies' values and charges stay valid throughout.
 */
#include <gmock/gmock.h>

#include <cmath>

#include "battle/tags.h"
#include "support/test_battle.h"

namespace wobble {
namespace {

// Returns false if the battle is still on after a wait of 120, so callers assert the result.
bool awaitOutcome(TestBattle& game) {
  return game.waitUntil([&game] { return !game.state().all_flag_Battling; }, 120);
}

TEST(Outcome, AWinBringsStarsTheNextLevelAndTheEnergyBack) {
  struct Case {
    int star, passTime, bestBefore, highestBefore, best, highest;
  };
  // A win gives one star, a second for finishing within passTime and a third for the star taken
  // from the jelly. The last row earns just one, so the earlier best of 3 stands, as does the
  // highest level of 30.
  for (const Case& c :
       {Case{1, 100, 0, 19, 3, 20}, {0, 100, 0, 19, 2, 20}, {0, 2, 0, 19, 1, 20}, {0, 2, 3, 30, 3, 30}}) {
    PlayerRecord record{.current_level = c.highestBefore};
    record.level(19).passStarNum = c.bestBefore;
    TestBattle game(
        {.field = {{"j115", {300, 300}, 50}, {.code = "j221", .at = {600, 300}, .force = 1, .star = c.star}},
         .record = record,
         .rules = {.passTime = c.passTime}});
    EXPECT_EQ(game.savedRecord().Energy, 20);
    game.send(0, 1);
    ASSERT_TRUE(game.waitUntil([&game] { return game.jelly(1).isBlue(); }));
    // The win is declared with a delay: 100 steps after the last enemy falls the battle still
    // runs, and the next step ends it.
    game.step(100);
    EXPECT_TRUE(game.state().all_flag_Battling);
    game.step();
    const PlayerRecord saved = game.savedRecord();
    EXPECT_EQ(saved.level(19).passStarNum, c.best);
    EXPECT_EQ(saved.current_level, c.highest);
    EXPECT_EQ(saved.Energy, 25);
    game.wait(1);
    EXPECT_TRUE(game.shows("youWin.png"));
  }
}

TEST(Outcome, ALossWaitsForTheLastBallAndChangesNothing) {
  TestBattle game({.field = {{.code = "j111", .at = {100, 300}, .force = 8, .belongTo = 2},
                             {"j215", {300, 300}, 50},
                             {"j615", {1000, 300}, 50}}});
  game.send(0, 2);
  ASSERT_TRUE(game.waitUntil([&game] { return !game.jelly(0).isBlue(); }));
  // The player's only jelly is lost, but its balls still have to cover 900 to reach jelly 2, and
  // they could yet win something.
  game.wait(3);
  EXPECT_TRUE(game.state().all_flag_Battling);
  ASSERT_TRUE(awaitOutcome(game));
  game.wait(1);
  EXPECT_TRUE(game.shows("defeateBoxBg_en.png"));
  EXPECT_EQ(game.savedRecord().Energy, 20);
  EXPECT_EQ(game.savedRecord().current_level, 1);
}

TEST(Outcome, AFingerStillDownAtTheEndGivesNoOrder) {
  TestBattle game({.field = {{"j115", {300, 300}, 50}, {"j221", {600, 300}, 1}, {"j611", {300, 500}}}});
  game.send(0, 1);
  game.pointer().down(game.jelly(0).place);
  // The drag now points at a target, so lifting the finger would send balls if the battle had not
  // ended in the meantime.
  game.pointer().move(game.jelly(2).place);
  ASSERT_TRUE(awaitOutcome(game));
  game.pointer().up(game.jelly(2).place);
  EXPECT_TRUE(game.rules().all_BallArray.empty());
}

TEST(Outcome, EachTaskIsMetOrFailedByWhatThePlayerDoes) {
  using Play = std::function<void(TestBattle&)>;
  const Play nothing = [](TestBattle&) {};
  const Play dawdle = [](TestBattle& game) { game.wait(30); };
  const Play levelUp = [](TestBattle& game) { game.press(1, tag::kUpgradeButton); };
  const Play evolve = [](TestBattle& game) { game.press(2, tag::kEvolveToMagic); };
  const Play expand = [](TestBattle& game) { game.send(1, 3); };
  // Jelly 2 starts with just 10, so jelly 0 feeds it before it charges. The waits give the balls
  // time to arrive and the skill time to get ready.
  const Play cast = [&](TestBattle& game) {
    evolve(game);
    game.send(0, 2);
    game.wait(6);
    game.press(2, tag::kChargeFreeze);
    game.wait(14);
    game.send(2, 3);
  };
  struct Case {
    LevelRecord task;
    Play meets, fails;
  };
  // The limits are exclusive. The player starts with 3 jellies and wins a fourth from the enemy,
  // so expanding makes 5 and fails a limit of 5. One magic jelly fails a limit of 1, and the
  // single red barrack passes a limit of 2 but fails 1. Levelling jelly 1 from 2 to 3 fails the
  // barrack limit of 3. A null play marks an outcome the row does not test.
  for (const Case& c :
       std::vector<Case>{{{.task_type = TaskType::WinInTime, .para1 = 30}, nothing, dawdle},
                         {{.task_type = TaskType::UseSkill}, cast, nothing},
                         {{.task_type = TaskType::UseNoSkill}, evolve, cast},
                         {{.task_type = TaskType::LowBarracks, .para2 = 3}, nothing, levelUp},
                         {{.task_type = TaskType::OnlyKind, .para1 = 1}, expand, evolve},
                         {{.task_type = TaskType::Win}, cast, nullptr},
                         {{.task_type = TaskType::FewJellies, .para1 = 5}, levelUp, expand},
                         {{.task_type = TaskType::FewOfKind, .para1 = 3, .para2 = 1}, expand, evolve},
                         {{.task_type = TaskType::FewEnemiesOfKind, .para1 = 1, .para2 = 2}, nothing, nullptr},
                         {{.task_type = TaskType::FewEnemiesOfKind, .para1 = 1, .para2 = 1}, nullptr, nothing}}) {
    for (const bool met : {true, false}) {
      const Play& play = met ? c.meets : c.fails;
      if (!play) continue;
      SCOPED_TRACE(testing::Message() << "task " << static_cast<int>(c.task.task_type) << (met ? " met" : " failed"));
      // The red barrack is ill, so it never gets strong enough to do anything.
      BattleSetup setup{.field = {{"j115", {300, 300}, 50},
                                  {"j112", {150, 150}, 20},
                                  {"j141", {500, 420}, 10},
                                  {"j611", {400, 130}, 1},
                                  {"j211", {700, 300}}},
                        .rules = c.task};
      setup.rules.reward = {.tili = 7, .jinbi = 40};
      TestBattle game(setup);
      game.jelly(4).magicStatus = MagicStatus::Infected;
      play(game);
      game.wait(1);
      game.send(0, 4);
      ASSERT_TRUE(awaitOutcome(game));
      EXPECT_EQ(game.record().level(19).isTaskFinish, met);
      // The win itself pays 10 gold, and the task adds its 40. Energy goes from 25 to 32 in the
      // same way.
      EXPECT_EQ(game.savedRecord().goldCount, met ? 50 : 10);
      EXPECT_EQ(game.savedRecord().Energy, met ? 32 : 25);
    }
  }
}

TEST(Outcome, ATaskIsRewardedOnlyOnce) {
  PlayerRecord record{.current_level = 20};
  record.level(19).isTaskFinish = true;
  TestBattle game({.field = {{"j115", {300, 300}, 50}, kIdleEnemy}, .record = record});
  game.send(0, 1);
  ASSERT_TRUE(awaitOutcome(game));
  // This is the same 10 gold that a win with a failed task pays.
  EXPECT_EQ(game.savedRecord().goldCount, 10);
}

// Mostly on jellies and where their buttons stand, or little would happen.
void touchAtRandom(TestBattle& game, Random& random) {
  // The zero offset appears three times, so the jelly itself is hit more often than each place
  // around it.
  constexpr std::array<Vec2, 7> kAround{{{}, {}, {}, {0, 100}, {-100, 0}, {100, 0}, {0, -95}}};
  const auto somewhere = [&] {
    if (random.draw() <= 15) return game.onScreen({1.0 * random.pick(1136), 1.0 * random.pick(90)});
    // A pick counts from 1, hence the subtractions. Jelly indexes run from 0 to 14, so the field
    // must hold at least 15 jellies.
    return game.onScreen(game.jelly(random.pick(15) - 1).place + kAround.at(random.pick(kAround.size()) - 1));
  };
  const Vec2 point = somewhere();
  if (random.draw() <= 20) {
    game.drag(point, somewhere());
  } else {
    game.tap(point);
  }
  game.step(random.pick(20));
  // A touch may have opened a panel that pauses the battle; left open, it would keep the battle
  // paused for the touches that follow.
  if (game.state().all_flag_pause && game.shows("closeBtn.png")) game.tapPicture("closeBtn.png");
}

class RandomTouches : public testing::TestWithParam<int> {};

TEST_P(RandomTouches, LeaveEveryJellySound) {
  // Each parameter covers 25 rounds, for example 50 to 74 for 2. The round number sets the outfit,
  // screen size, time and touches, so the traced number is enough to repeat a failure.
  for (int round = 25 * GetParam(); round < 25 * (GetParam() + 1); ++round) {
    SCOPED_TRACE(round);
    const auto outfit = static_cast<Outfit>(round % 12);
    TestBattle game({.field = busyField(),
                     .record = {.speedUpCount = 2,
                                .growthSubstanceCount = 2,
                                .strengthenCount = 2,
                                .meihuoCount = 2,
                                .usingClothingNo = outfit},
                     .level = 18,
                     .size = round % 2 == 0 ? Size{1136, 640} : Size{1024, 768},
                     .time = kTestTime + round});
    Random random(round);
    // A touch can also leave the battle, so its existence is tested before its state is read.
    for (int touch = 0; touch < 400 && game.battle() != nullptr && game.state().all_flag_Battling; ++touch) {
      for (const Jelly* jelly : game.rules().all_JellyArray) {
        ASSERT_TRUE(jelly->value >= 0 && std::isfinite(jelly->value));
        ASSERT_TRUE(jelly->charge.isIdle() || (jelly->jellyType == Kind::Magic && !jelly->isGrey()));
      }
      touchAtRandom(game, random);
    }
    EXPECT_THAT(game.warnings(), testing::IsEmpty());
  }
}

INSTANTIATE_TEST_SUITE_P(InAHundredBattles, RandomTouches, testing::Range(0, 4));

}  // namespace
}  // namespace wobble
