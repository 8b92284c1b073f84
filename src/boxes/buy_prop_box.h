#pragma once

#include "battle/battle_state.h"
#include "boxes/offer_box.h"

namespace wobble {

// Offers a prop that the player has run out of, and holds the battle still meanwhile.
class BuyPropBox : public OfferBox {
 public:
  // All that an empty prop button does. Its place is in the battle layer's space.
  static void open(Services& services, BattleState& battle, Node& battleLayer, PropKind prop, Vec2 buttonPlace);
  // Pauses the battle.
  static std::unique_ptr<Box> entry(Services& services, BattleState& battle, PropKind prop);

  BuyPropBox(Services& services, BattleState& battle, PropKind prop);

 private:
  void grant(PropKind prop);
  void saveData();
  void close();

  BattleState& battle_;
};

}  // namespace wobble
