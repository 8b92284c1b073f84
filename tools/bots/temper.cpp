/*
 * Turns a seed into a lasting temper, and that temper and the present view into the aims for one
 * thought. aimsIn starts from aims without star or task and adds those that still apply, so each
 * early return leaves the rest at their defaults.
 */
#include "bots/temper.h"

#include <algorithm>

#include "frame/random.h"

namespace wobble::bots {
namespace {

constexpr int kGiveUpClock = 240;  // From then on only the win counts.

bool isSpecial(const SeenJelly& jelly) {
  return jelly.kind == Kind::Guard || jelly.kind == Kind::Magic;
}

// A win takes every computer jelly but a boss, unless it is frozen.
bool isTaskHopeless(const BattleView& view) {
  const auto count = [&view](auto matches) { return std::ranges::count_if(view.jellies, matches); };
  const auto isInPlay = [](const SeenJelly& jelly) { return jelly.side != Side::Grey && !jelly.isBoss(); };
  if (view.task == TaskType::WinInTime) return view.clock > view.para1;
  if (view.task == TaskType::OnlyKind) {
    return count([&](const SeenJelly& jelly) { return isInPlay(jelly) && isSpecial(jelly); }) > 0;
  }
  const bool mayFreeze = count([](const SeenJelly& jelly) { return jelly.kind == Kind::Magic; }) > 0;
  // With para1 at 5 and no Magic on the field, 3 blue and 2 computer jellies already make it
  // hopeless, since a win would bring all 5.
  return view.task == TaskType::FewJellies &&
         (count(&SeenJelly::isBlue) >= view.para1 || (!mayFreeze && count(isInPlay) >= view.para1));
}

bool isStarInTheWayOfTask(const BattleView& view) {
  const auto star = std::ranges::find_if(view.jellies, &SeenJelly::hasStar);
  if (star == view.jellies.end()) return false;
  if (view.task == TaskType::OnlyKind) return isSpecial(*star);
  // A grey star is not needed for the win, and taking it costs a jelly or time.
  return star->side == Side::Grey && (view.task == TaskType::FewJellies || view.task == TaskType::WinInTime);
}

}  // namespace

Temper::Temper(int64_t seed) : mindsTask_(seed % 2 == 0) {
  Random dice(seed * 31);
  // Drawn before the star's worth; with the two picks swapped, a seed would give another temper.
  patience_ = 30 + dice.pick(25);
  starWorth_ = dice.pick(2) == 1 ? 30 : 90;
}

// It grows bolder as the clock runs, so that no battle ends in a stand-off.
Aims Temper::aimsIn(const BattleView& view) const {
  // Boldness is 0.8 at the start, 1 at clock 80, and 1.4 at 240, when star and task are given up.
  Aims aims{.patience = patience_, .boldness = 0.8 + view.clock / 400.0};
  if (view.clock >= kGiveUpClock) return aims;
  aims.star = starWorth_;
  if (!mindsTask_ || isTaskHopeless(view)) return aims;
  if (view.task == TaskType::WinInTime) aims.boldness += 0.3;
  if (view.task == TaskType::UseNoSkill) aims.mayCast = false;
  if (view.task == TaskType::LowBarracks) aims.topBarrackLevel = view.para2 - 1;
  if (view.task == TaskType::OnlyKind) aims.mayHoldAnyKind = false;
  // Reaching para1 already fails the task, so a para1 of 5 allows 4.
  if (view.task == TaskType::FewJellies) aims.mostJellies = view.para1 - 1;
  if (isStarInTheWayOfTask(view)) aims.star = 0;
  return aims;
}

}  // namespace wobble::bots
