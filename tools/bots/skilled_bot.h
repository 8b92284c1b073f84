#pragma once

#include "bots/bot.h"
#include "bots/plan.h"
#include "bots/position.h"

namespace wobble::bots {

// A practised player. Whenever its hand is free it weighs some dozens of ideas by thinking each through, and takes up
// the best.
class SkilledBot : public Bot {
 public:
  explicit SkilledBot(int64_t seed) : Bot(seed), temper_(seed) {}

 private:
  // A drag or a tap that has sent balls, remembered so as to know where they are going.
  struct Sending {
    Order order;
    int beat;
  };

  // What watching the opponent has taught about a jelly.
  struct Note {
    Side claimant;
    int grownAt = 0;  // The level at which it was seen to send.
  };

  std::optional<Touch> play(const BattleView& view, int beat) override;
  Touch begin(const Order& order, const BattleView& view);
  Touch finish(const Order& order, const BattleView& view);

  void think(const BattleView& view);
  void takeNotes(const BattleView& view);
  Position understand(const BattleView& view) const;
  std::optional<Flight> guessFlight(const SeenBall& ball, const Position& position) const;
  double doubtOf(const SeenBall& ball, const Flight& flight, const Position& position) const;

  Temper temper_;
  int beat_ = 0;
  int nextThought_ = 0;
  Routes routes_;
  std::vector<Note> notes_;
  std::vector<Sending> sendings_;
  Plan plan_;
  std::optional<Order> begun_;  // Waits for its second touch.
};

}  // namespace wobble::bots
