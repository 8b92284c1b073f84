#pragma once

#include <vector>

#include "battle_screen/jelly_controls.h"

namespace wobble {

// Chooses and lets go of senders and the target, with their rings and the sole sender's buttons.
class Selection {
 public:
  Selection(BattleScreenState& screen, JellyTaps& taps);

  void chooseSender(Jelly& jelly);
  void chooseAllBarracks();
  void setReceiver(const Jelly& jelly);
  void dropReceiver();
  void clearSelection();
  // Once a frame: keeps the buttons current, and drops the senders that the player has lost.
  void refresh();

  JellyControls& controlsOf(const Jelly& jelly) { return controls_.at(jelly.jellyIndex); }

 private:
  void addRing(Jelly& jelly, const char* picture);
  void release(Jelly& jelly);

  BattleScreenState& screen_;
  std::vector<JellyControls> controls_;
  std::vector<Handle<Node>> senderRings_;
  Sprite& receiverRing_;
};

}  // namespace wobble
