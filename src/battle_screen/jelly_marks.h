#pragma once

#include <array>

#include "battle_screen/screen_state.h"

namespace wobble {

// What the screen lays on and round one jelly to tell how it stands, chosen or not.
class JellyMarks {
 public:
  JellyMarks(const BattleScreenState& screen, Jelly& jelly);

  // Once a frame. The player's jellies carry the marker of the leading prop.
  void refresh(std::optional<PropKind> leadingProp);

 private:
  void addChargeBars();
  void refreshUpgradeTip();
  void showClothingSkin();
  void refreshPropMarker(std::optional<PropKind> leadingProp);
  void refreshCharmRipples();
  void refreshChargeBars();
  void refreshReadyRing();

  const BattleScreenState& screen_;
  Jelly& jelly_;
  Sprite& canUpgradeTip_;
  Handle<Sprite> skin_;
  Kind skinKind_ = Kind::Barrack;  // The kind that the skin was fitted to.
  Handle<Sprite> propStatusShow_;
  std::array<Handle<Sprite>, 3> meihuoStatusShow_;
  std::array<Handle<Slider>, kSkills.size()> chargeBars_;
  Handle<Sprite> readyRing_;
  GatherStatus ringStatus_ = GatherStatus::Idle;
};

}  // namespace wobble
