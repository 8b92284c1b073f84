#include "bots/bot.h"

#include "frame/random.h"

namespace wobble::bots {

Bot::Bot(int64_t seed) : beat_(-1 - Random(~seed).pick(4)) {}

std::optional<Touch> Bot::touch(const BattleView& view) {
  if (++beat_ < 0) return std::nullopt;
  if (view.finger) return Touch{*view.finger};
  if (view.showsGuider) return kTapOnGrass;  // It talks on at any touch.
  return play(view, beat_);
}

}  // namespace wobble::bots
