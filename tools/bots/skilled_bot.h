#pragma once

#include "bots/bot.h"
#include "bots/plan.h"
#include "bots/position.h"

namespace wobble::bots {

// A practised player. Whenever its hand is free it weighs some dozens of ideas by thinking each through, and takes up
// the best. The seed gives it a temper: how patient it is, how keen on the star, and whether it minds the task.
class SkilledBot : public Bot {
 public:
  explicit SkilledBot(int64_t seed);

 private:
  // A drag or a tap that has sent balls, remembered so as to know where they are going.
  struct Sending {
    Order order;
    int beat;
  };

  std::optional<Touch> play(const BattleView& view, int beat) override;
  Touch begin(const Order& order, const BattleView& view);
  Touch finish(const Order& order, const BattleView& view);

  void think(const BattleView& view);
  Aims aimsIn(const BattleView& view) const;
  Position understand(const BattleView& view) const;
  std::optional<Flight> guessFlight(const SeenBall& ball, const Position& position) const;
  double doubtOf(const SeenBall& ball, const Flight& flight, const Position& position) const;

  double patience_ = 0;
  double starWorth_ = 0;
  bool mindsTask_ = false;

  int beat_ = 0;
  int nextThought_ = 0;
  Routes routes_;
  std::vector<Side> firstSides_;
  std::vector<Sending> sendings_;
  Plan plan_;
  std::optional<Order> begun_;  // Waits for its second touch.
};

}  // namespace wobble::bots
