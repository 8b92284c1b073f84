/*
 * Runs updateStreak over a table of dates and checks its return value, the stored streak and the
 * claimed days. Each row starts a fresh record, claims its first days and makes one update, and a
 * single StreakChange decides all three expectations.
 */
#include "frame/streak.h"

#include <gtest/gtest.h>

namespace wobble {
namespace {

TEST(Streak, GrowsOnlyOnTheVeryNextDayAndWaitsForUnclaimedRewardsWhenFull) {
  using enum StreakChange;
  struct Case {
    const char* what;
    SignInStreak last;
    engine::Clock::Date today;
    StreakChange change;
    // Days 1 to this one are claimed beforehand. At a count of 10, nine claims leave the streak as
    // it is even over a year later, while ten let the next day restart it.
    int daysClaimed = 1;
  };
  const std::vector<Case> cases{
      {"first launch", {0, 0, 0, 0}, {24, 3, 5}, Grow, 0},
      {"same day", {3, 24, 3, 5}, {24, 3, 5}, None},
      {"next day", {9, 24, 3, 5}, {24, 3, 6}, Grow},
      {"a day missed", {3, 24, 3, 5}, {24, 3, 7}, Restart},
      {"clock set back", {3, 24, 6, 10}, {24, 6, 9}, Restart},
      {"turn of the month", {3, 24, 1, 31}, {24, 2, 1}, Grow},
      {"some day of last month", {3, 24, 1, 5}, {24, 2, 1}, Restart},
      {"end of February", {3, 23, 2, 28}, {23, 3, 1}, Grow},
      {"leap day missed", {3, 24, 2, 28}, {24, 3, 1}, Restart},
      {"turn of the year", {3, 24, 12, 31}, {25, 1, 1}, Grow},
      {"some day of last year", {3, 24, 3, 5}, {25, 1, 1}, Restart},
      {"a date that never was", {3, 24, 4, 31}, {24, 5, 2}, Restart},
      {"full, a reward waiting", {10, 24, 3, 5}, {25, 7, 1}, None, 9},
      {"full and claimed, same day", {10, 24, 3, 5}, {24, 3, 5}, None, 10},
      {"full and claimed, next day", {10, 24, 3, 5}, {24, 3, 6}, Restart, 10},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    PlayerRecord record{.qinadao = c.last};
    for (int day = 1; day <= c.daysClaimed; ++day) record.claimDay(day);
    const std::vector<bool> claimed = record.qinadaoAward;

    EXPECT_EQ(updateStreak(record, c.today), c.change != None);

    // Grow turns {9, 24, 3, 5} into {10, 24, 3, 6}; a Restart puts 1 in front of today's date.
    const SignInStreak counted{c.change == Grow ? c.last.count + 1 : 1, c.today.year, c.today.month, c.today.day};
    EXPECT_EQ(record.qinadao, c.change == None ? c.last : counted);
    EXPECT_EQ(record.qinadaoAward, c.change == Restart ? std::vector<bool>(12) : claimed);
  }
}

}  // namespace
}  // namespace wobble
