#pragma once

#include <array>

#include "battle_screen/screen_state.h"

namespace wobble {

// Slides in at the top of the screen with the four stats of the chosen or inspected jelly.
class AttributePanel {
 public:
  explicit AttributePanel(BattleScreenState& screen);

  // Once a frame.
  void refreshAttributePanel();

 private:
  Sheet& addSheet() const;
  void addCaptions(Node& plate) const;
  void addHelp(Node& plate) const;
  void showValuesOf(const Jelly& jelly);
  double panelRestY() const { return screen_.services.res.screenHeight - 34; }

  BattleScreenState& screen_;
  Sheet& panelBackground_;
  Sheet& panelValues_;
  std::array<Label*, 4> values_{};
};

}  // namespace wobble
