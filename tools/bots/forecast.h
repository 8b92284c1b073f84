#pragma once

#include <array>

#include "bots/plan.h"
#include "bots/position.h"

namespace wobble::bots {

// One way in which the opponent may turn out to behave.
struct Habit {
  double sendingFullness;  // A barrack sends once it is this full.
  int firstTurn;           // In beats.
  int topLevel;            // To which it raises a barrack that does not seem grown.
};

// Thinks half a minute ahead, with a rough picture of the rules and of the opponent's habits.
class Forecast {
 public:
  Forecast(const Position& start, const Routes& routes, const Aims& aims, int level);

  // The idea that gains most over the standing plan, if any gains more than `bar`.
  std::optional<Plan> bestOf(const std::vector<Plan>& ideas, const Plan& standing, double bar);

 private:
  // How well blue stands if it follows the plan and the opponent has that habit.
  double judge(const Plan& plan, const Habit& habit);
  double effortOf(const Plan& plan) const;

  void obey(const Order& order);
  void keepHouse();
  void send(int from, int to, double share);
  void levelUp(Piece& piece) const;
  void evolve(Piece& piece, Kind kind) const;
  void charge(Piece& piece, Skill skill) const;
  void cast(Piece& caster, Piece& victim);

  void moveOpponent(const Habit& habit);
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
