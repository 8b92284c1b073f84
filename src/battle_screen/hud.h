#pragma once

#include <array>
#include <functional>

#include "battle_screen/screen_state.h"

namespace wobble {

// What stands in the corners of the battle screen: level and clock, pause, select-all, the stars and the props.
class Hud {
 public:
  struct Taps {
    std::function<void()> pause, selectAll;
    std::function<void(PropKind, const MenuItem&)> prop;
  };

  Hud(const BattleScreenState& screen, const Taps& taps);

  // Each once a frame.
  void refreshClock();
  void refreshPropButtons();
  void refreshStarBar();

  MenuItem& propButton(PropKind prop) const { return *rowOf(propButtons_, prop).button; }

 private:
  struct PropButton {
    MenuItem* button = nullptr;
    Label* count = nullptr;
  };

  void addLevelBadge();
  void addPauseButton(const Taps& taps);
  void addStarBar();
  std::unique_ptr<MenuItem> createPropMenuItem(PropKind prop, const Taps& taps) const;
  void addPropButton(PropKind prop, const Taps& taps);
  void addSelectAllButton(const Taps& taps);
  void showStock(PropKind prop) const;
  std::unique_ptr<Sprite> face(const std::string& picture, double scale) const;

  const BattleScreenState& screen_;
  Label* clockLabel_ = nullptr;
  Sprite* hudStar1_ = nullptr;
  Sprite* hudStar2_ = nullptr;
  std::array<PropButton, kPropKinds.size()> propButtons_;
};

}  // namespace wobble
