/*
 * Compares the day of the last counted launch with today to decide whether the streak grows,
 * restarts or stays, and then applies that to the record. A streak of 0 grows whatever date is
 * stored with it.
 */
#include "frame/streak.h"

#include <chrono>

namespace wobble {
namespace {

// A restarted streak has two flags more than it has days; nothing reads those.
constexpr size_t kFlagsAfterRestart = 12;

std::chrono::year_month_day calendarDay(int year, int month, int day) {
  return std::chrono::year(2000 + year) / month / day;
}

}  // namespace

StreakChange judgeDayspace(const PlayerRecord& record, engine::Clock::Date today) {
  const SignInStreak& streak = record.qinadao;
  if (streak.count == 0) return StreakChange::Grow;

  const auto last = calendarDay(streak.year, streak.month, streak.day);
  const auto now = calendarDay(today.year, today.month, today.day);
  if (now == last) return StreakChange::None;
  // A full streak stands still on later days until its rewards are claimed; the next new day after
  // that restarts it.
  if (streak.count == kSignInDays) return record.isSignInRewardWaiting() ? StreakChange::None : StreakChange::Restart;

  using std::chrono::sys_days;
  // A save may hold a date that does not exist, such as 31 April, which restarts the streak. Going
  // by days since the epoch makes 1 March follow 29 February.
  const bool isNextDay = last.ok() && sys_days(now) - sys_days(last) == std::chrono::days(1);
  return isNextDay ? StreakChange::Grow : StreakChange::Restart;
}

bool updateStreak(PlayerRecord& record, engine::Clock::Date today) {
  const StreakChange change = judgeDayspace(record, today);
  if (change == StreakChange::None) return false;
  if (change == StreakChange::Restart) {
    // Zero here, so that the line below counts today as day 1.
    record.qinadao.count = 0;
    record.qinadaoAward.assign(kFlagsAfterRestart, false);
  }
  record.qinadao = {.count = record.qinadao.count + 1, .year = today.year, .month = today.month, .day = today.day};
  return true;
}

}  // namespace wobble
