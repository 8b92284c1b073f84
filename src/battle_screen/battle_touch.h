/*
 * Holds what outlasts a single touch event, namely the marker, the line and references to the
 * shared selection and tutorial.
 */
#pragma once

#include "battle_screen/selection.h"
#include "battle_screen/tutorial/tutorial.h"

namespace wobble {

// Turns the one finger on the battlefield into the player's orders: choose, aim, then send or cast.
class BattleTouch {
 public:
  BattleTouch(BattleScreenState& screen, Selection& selection, Tutorial& tutorial);

 private:
  Claim touchBegan(Vec2 point);
  void touchMoved(Vec2 point);
  void touchEnded(Vec2 point);

  void tapJellies(Vec2 point);
  void layDragLine(Vec2 from, Vec2 to);
  void findReceiver(const Jelly& firstSender, Vec2 point);
  void giveOrder(const Jelly& target);
  void sendOrCast(const Jelly& target);
  void cast(const Jelly& caster, const Jelly& target);
  void pokeWobble(Vec2 point);
  // Every handler receives its point through this conversion, so distances to jellies are measured
  // in one coordinate system.
  Vec2 inLayer(Vec2 touch) const { return screen_.services.res.changeXY(touch) + screen_.services.res.origin; }
  bool isCharmArmed() const { return screen_.battle.prop.all_flag_usingMeihuo; }

  BattleScreenState& screen_;
  Selection& selection_;
  Tutorial& tutorial_;
  Sprite& fingerMarker_;
  Sprite& dragLine_;
  // Taken before the first crop, as the limit for later ones. It must stay declared after
  // dragLine_, whose size initialises it.
  const Size wholeLine_;
};

}  // namespace wobble
