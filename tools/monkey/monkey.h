#pragma once

#include <ostream>

#include "frame/random.h"
#include "monkey/hand.h"
#include "monkey/inspector.h"

namespace wobble::monkey {

// Touches, host calls and restarts at random. To get far it mostly aims at what can be pressed, and lets a bot fight
// for a while. Now and then the sensible player takes over, to show that nothing has jammed.
class Monkey {
 public:
  // Writes a line to the diary for each screen and box that it comes to.
  Monkey(Hand& hand, Random& dice, std::ostream& diary) : hand_(hand), dice_(dice), diary_(diary) {}

  // Throws at the first fault.
  void play(int64_t steps);

 private:
  struct Whim {
    void (Monkey::*act)();
    int weightInBattle;  // While one runs.
    int weightElsewhere;
  };

  void followAWhim();
  void look();

  void tap();
  void doubleTap();
  void tapTwoThings();
  void drag();
  void hold();
  void strayEvent();
  void idle();
  void callHost();
  void minimise();
  void restart();
  void photograph();
  void headForBattle();
  void fight();
  void giveUp();
  void rescue();

  Vec2 aim();
  int moment();
  bool isUndecided() const;

  Hand& hand_;
  Random& dice_;
  std::ostream& diary_;
  HeadlessGame& game_ = hand_.game();
  Inspector inspector_{game_};
  Handle<Node> lastScene_, lastBox_;
};

// One of the choices.
template <class Choices>
auto anyOf(Random& dice, const Choices& choices) {
  return choices[dice.pick(static_cast<int>(choices.size())) - 1];
}

}  // namespace wobble::monkey
