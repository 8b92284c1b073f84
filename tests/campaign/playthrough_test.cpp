// The whole game, from a new record to its last screen, through touches alone.

#include <gmock/gmock.h>

#include "bots/match.h"
#include "bots/naive_bot.h"
#include "bots/skilled_bot.h"
#include "support/test_game.h"

namespace wobble {
namespace {

// Plays like a beginner until the energy has run out once, and well from then on.
class Player {
 public:
  explicit Player(TestGame& game) : game_(game) {}

  void goToFirstLevel() {
    press("loginBtn.png");
    press("closeBtn.png");  // The calendar's.
    press("level_cur.png");
  }

  // From the box before the battle, which is open again after a loss.
  bool tryToWin(int level) {
    startBattle();
    EXPECT_EQ(game_.services().handOver.all_playingLevel, level);
    bots::NaiveBot beginner(game_.host().clock.epochSeconds());
    bots::SkilledBot expert(game_.host().clock.epochSeconds());
    bots::playBattle(game_, refills > 0 ? static_cast<bots::Bot&>(expert) : beginner);
    if (game_.record().level(level).passStarNum > 0) return true;

    const bool isStuck = game_.main().battleState().isRunning();
    if (isStuck) press("pauseBtn.png");
    press("replay_en.png");
    if (isStuck) press("confirm_other.png");
    return false;
  }

  // Waits for the button, and a moment more for it to come to rest.
  void press(const char* picture) {
    for (int second = 0; second < 10 && !game_.shows(picture); ++second) game_.wait(1);
    game_.wait(3);
    game_.tapPicture(picture);
    game_.wait(1.5);
  }

  int refills = 0;

 private:
  void startBattle() {
    press("greenBtnBgBig.png");
    if (game_.scene() == SceneKind::Battle) return;
    ++refills;
    press("ok_en.png");
    press("greenBtnBgBig.png");
  }

  TestGame& game_;
};

TEST(Campaign, IsPlayedFromANewRecordToTheLastScreen) {
  constexpr int kMostTries = 25;
  TestGame game{{.firstLaunch = true}};
  Player player(game);
  player.goToFirstLevel();
  for (int level = 1; level <= levelsCount; ++level) {
    SCOPED_TRACE(level);
    for (int tries = 1; !player.tryToWin(level); ++tries) ASSERT_LT(tries, kMostTries);
    if (level < levelsCount) player.press("nextLevel_en.png");
  }
  game.wait(3);
  EXPECT_TRUE(game.shows("passall.png"));
  player.press("passallBTN_en.png");

  EXPECT_EQ(game.scene(), SceneKind::Map);
  EXPECT_GT(player.refills, 0);
  EXPECT_THAT(game.savedRecord().levels, testing::Each(testing::Field(&LevelProgress::passStarNum, testing::Gt(0))));
  EXPECT_THAT(game.warnings(), testing::IsEmpty());
}

}  // namespace
}  // namespace wobble
