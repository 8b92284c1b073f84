#pragma once

#include <array>

#include "bots/plan.h"
#include "bots/position.h"

namespace wobble::bots {

// Thinks half a minute ahead, with a rough picture of the rules and of the opponent's habits.
class Forecast {
 public:
  Forecast(const Position& start, const Routes& routes, const Aims& aims, int level);

  // How well blue stands if it follows the plan, and computer barracks send once they are that full.
  double judge(const Plan& plan, double sendingFullness);

 private:
  void obey(const Order& order);
  void keepHouse();
  void send(int from, int to, double share);
  void levelUp(Piece& piece) const;
  void evolve(Piece& piece, Kind kind) const;
  void charge(Piece& piece, Skill skill) const;
  void cast(Piece& caster, Piece& victim);

  void moveOpponent(double sendingFullness);
  void moveOpponentMagic(Piece& magic);
  std::optional<int> opponentTarget(int from) const;

  void produce(double cycles);
  void fly();
  void arrive(const Flight& flight);
  void changeSide(Piece& piece, Side side);

  double standing() const;
  double worthOf(const Piece& piece) const;
  double prizeOf(Skill skill) const;

  const Position& start_;
  const Routes& routes_;
  const Aims& aims_;
  int opponentPace_;
  std::array<double, kSkills.size()> prizes_{};

  Position now_;
  int beat_ = 0;
  bool wonStar_ = false;
  std::array<double, kMostKnownJellies> loadedAt_{};
};

}  // namespace wobble::bots
