#pragma once

#include "battle/codes.h"
#include "frame/ui_kit.h"

namespace wobble {

// A jelly's eyes: they show its side, blink when it is hit, and look about when nothing happens.
class Eyes : public Sprite {
 public:
  using Sprite::Sprite;

  // Opens them in the side's colour; a grey jelly sleeps.
  void open(Side side, Kind kind);
  void close();
  void blink();
  // Once a slow cycle.
  void idle(Random& random);
  void restartIdling();

 private:
  enum class Mood { Calm, Looking, Drowsy, Resting };

  void lookAbout(Random& random);
  SpriteFrame frameOf(const std::string& look) const;
  std::string family() const { return isPair_ ? "double" : "single"; }

  Side side_ = Side::Grey;
  bool isPair_ = true;
  Mood eyesActionStatus_ = Mood::Calm;
  int timesToLastAction_ = 0;
};

}  // namespace wobble
