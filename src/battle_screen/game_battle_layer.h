/*
 * Declares the layer that owns the parts of the battle screen and takes their callbacks. It
 * inherits two interfaces privately, so that only the layer itself can hand them out: one for
 * casting skills and opening the prop box, one for the buttons round the jellies. The parts are
 * built from one shared screen_ and from each other, which makes the order of the members matter.
 */
#pragma once

#include <vector>

#include "battle_screen/attribute_panel.h"
#include "battle_screen/battle_touch.h"
#include "battle_screen/hud.h"
#include "battle_screen/jelly_marks.h"
#include "battle_screen/outcome.h"

namespace wobble {

// Everything that the player sees and touches during one battle.
class GameBattleLayer : public Layer, private BattleScreen, private JellyTaps {
 public:
  // Builds the battle of `all_playingLevel` in a scene of its own.
  static std::unique_ptr<GameBattleScene> entry(Services& services, BattleState& state);

  GameBattleLayer(Director& director, GameBattleScene& battle);

  const BattleScreenState& screen() const { return screen_; }
  // How far the level's lesson has come.
  int step() const { return tutorial_.step(); }

 private:
  BattleScreenState buildField(GameBattleScene& battle);
  void updateBattleFrame();

  void useFreeze(int casterIndex, int targetIndex) override { cast(Skill::Freeze, casterIndex, targetIndex); }
  void useInfect(int casterIndex, int targetIndex) override { cast(Skill::Infect, casterIndex, targetIndex); }
  void useControl(int casterIndex, int targetIndex) override { cast(Skill::Control, casterIndex, targetIndex); }
  void cast(Skill skill, int casterIndex, int targetIndex);
  void openPropBox(PropKind prop) override;

  void onUpgrade(Jelly& jelly) override;
  void onEvolve(Jelly& jelly, Kind kind) override;
  void onStartCharge(Jelly& jelly, Skill skill) override;
  void onStopCharge(Jelly& jelly) override;

  Hud::Taps hudTaps();
  void onPause();
  void onProp(PropKind prop, const MenuItem& button);
  void selectAllBarracks();

  // Must stay first, since buildField() fills it and the members below are built from it. The
  // tutorial also needs the selection, and the touch handling needs both.
  BattleScreenState screen_;
  AttributePanel attributePanel_{screen_};
  Selection selection_{screen_, *this};
  // The callbacks reach tutorial_, which is made later, so they must not run before the layer is
  // complete.
  Hud hud_{screen_, hudTaps()};
  Tutorial tutorial_{screen_, selection_};
  BattleTouch touch_{screen_, selection_, tutorial_};
  Outcome outcome_{screen_.battle};
  std::vector<JellyMarks> marks_;
  int frames_ = 0;
};

}  // namespace wobble
