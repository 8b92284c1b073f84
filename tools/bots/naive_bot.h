#pragma once

#include "bots/bot.h"

namespace wobble::bots {

// A beginner: every two seconds it sends from its fullest jelly to the nearest one that is not blue.
class NaiveBot : public Bot {
 public:
  using Bot::Bot;

 private:
  std::optional<Touch> play(const BattleView& view, int beat) override;
};

}  // namespace wobble::bots
