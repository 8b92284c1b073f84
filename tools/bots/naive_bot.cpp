/*
 * Picks the fullest blue jelly and the nearest standing one of another side, and drags between
 * them on every fourth beat.
 */
#include "bots/naive_bot.h"

namespace wobble::bots {

std::optional<Touch> NaiveBot::play(const BattleView& view, int beat) {
  constexpr int kBeatsPerSend = 4;
  // Tested before the beat count, so the ring is answered on the beats between sends too.
  if (view.showsSenderRing) return kTapOnGrass;
  if (beat % kBeatsPerSend != 0) return std::nullopt;

  const SeenJelly* fullest = nullptr;
  for (const SeenJelly& jelly : view.jellies) {
    // On equal force the earlier jelly stays.
    if (jelly.isBlue() && (fullest == nullptr || jelly.force > fullest->force)) fullest = &jelly;
  }
  if (fullest == nullptr) return std::nullopt;

  const auto distance = [fullest](const SeenJelly& jelly) { return (jelly.place - fullest->place).length(); };
  const SeenJelly* nearest = nullptr;
  for (const SeenJelly& jelly : view.jellies) {
    if (jelly.isBlue() || jelly.isDestroyed) continue;
    if (nearest == nullptr || distance(jelly) < distance(*nearest)) nearest = &jelly;
  }
  if (nearest == nullptr) return std::nullopt;
  return Touch{fullest->place, nearest->place};
}

}  // namespace wobble::bots
