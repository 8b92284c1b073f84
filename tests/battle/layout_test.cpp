/*
 * Feeds layouts to a battle and checks which entries become jellies, where these stand, and how
 * many are skipped. Jelly numbers run on without gaps past a skipped entry, which matters because
 * other parts find a jelly by its number.
 */
#include <fmt/core.h>
#include <gmock/gmock.h>

#include "support/test_battle.h"

namespace wobble {
namespace {

TEST(Layout, FaultyEntriesAreSkippedAndDoNotCountAsJellies) {
  for (const char* faulty : {
           R"({"code":"x1","pos":{"x":1,"y":1}})",
           R"({"code":"j711","pos":{"x":1,"y":1},"startvalue":1})",
           R"({"code":"j151","pos":{"x":1,"y":1},"startvalue":1})",
           R"({"code":"j134","pos":{"x":1,"y":1},"startvalue":1})",
           R"({"code":"j110","pos":{"x":1,"y":1},"startvalue":1})",
           R"({"code":"j1","pos":{"x":1,"y":1},"startvalue":1})",
           R"({"code":"j111","pos":{"x":1e300,"y":1},"startvalue":1})",
           R"({"code":"j111","pos":[1,2],"startvalue":1})",
           R"({"code":"j111","pos":{"x":1,"y":1},"startvalue":-1})",
           R"({"code":"j111","pos":{"x":1,"y":1}})",
           R"({"code":"z/../../secret","pos":{"x":1,"y":1}})",
           R"({"code":"t","pos":{"x":1,"y":1}})",
           R"({"code":7})",
           "null",
       }) {
    SCOPED_TRACE(faulty);
    // Each faulty entry is followed by a sound one, which must become jelly 0. That one also shows
    // what is tolerated: numbers written as text, and a highest level of 9 cut to 5.
    TestBattle game(
        {.layoutText = fmt::format(
             R"([{},{{"code":"j212","pos":{{"x":"300","y":200}},"startvalue":"7","maxlv":9,"star":"1"}}])", faulty)});
    EXPECT_EQ(game.state().gameBattleInfoTable->skippedEntries, 1);
    // An assertion, since the lines below need that jelly.
    ASSERT_EQ(game.rules().all_JellyArray.size(), 1);
    const Jelly& jelly = game.jelly(0);
    EXPECT_EQ(jelly.place, (Vec2{300, 200}));
    EXPECT_EQ(jelly.value, 7);
    EXPECT_EQ(jelly.maxLevel, 5);
    EXPECT_TRUE(jelly.haveStar);
  }
}

TEST(Layout, ABossSlotIgnoresKindAndLevelAndNeedsAComputerSide) {
  // The blue entry in third place is refused and uses up no number, so the fourth one becomes
  // jelly 2 and the boss, although neither its kind nor its level exists. Bosses also join the
  // list of guards.
  TestBattle game({.field = {{"j111", {100, 200}}, {"j611", {300, 200}}, {"j111", {500, 200}}, {"j399", {700, 200}, 5}},
                   .level = 18});
  ASSERT_EQ(game.rules().all_JellyArray.size(), 3);
  EXPECT_TRUE(game.jelly(2).isBoss());
  EXPECT_EQ(game.jelly(2).jellyColor, Side::Green);
  EXPECT_EQ(game.jelly(2).stats.maxStorage, 60);
  EXPECT_THAT(game.rules().guardJellyIndexs, testing::ElementsAre(2));
  EXPECT_TRUE(game.shows("boss1.png"));
}

TEST(Layout, TheFieldHoldsNoMoreThan110Jellies) {
  // Of 120 entries the last 10 are skipped, even though each is sound.
  TestBattle game({.field = std::vector<Piece>(120, {"j111", {200, 200}})});
  EXPECT_EQ(game.rules().all_JellyArray.size(), 110);
  EXPECT_EQ(game.state().gameBattleInfoTable->skippedEntries, 10);
}

TEST(Layout, Level25IsDrawnAndBlockedFortyFurtherLeft) {
  TestBattle game({.field = {{"j111", {300, 210}}, kIdleEnemy}, .level = 25});
  // The entry says 300 and the jelly stands at 260; the path grid must be blocked there and not at
  // the old place.
  EXPECT_EQ(game.jelly(0).position(), (Vec2{260, 210}));
  EXPECT_FALSE(game.services().pathFinder.checkIfPosCanThrough(11, 10));
  EXPECT_TRUE(game.services().pathFinder.checkIfPosCanThrough(16, 10));
}

}  // namespace
}  // namespace wobble
