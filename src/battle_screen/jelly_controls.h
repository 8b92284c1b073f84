#pragma once

#include <array>

#include "battle_screen/screen_state.h"

namespace wobble {

// Hears the buttons round the jellies.
class JellyTaps {
 public:
  virtual ~JellyTaps() = default;
  virtual void onUpgrade(Jelly& jelly) = 0;
  virtual void onEvolve(Jelly& jelly, Kind kind) = 0;
  virtual void onStartCharge(Jelly& jelly, Skill skill) = 0;
  virtual void onStopCharge(Jelly& jelly) = 0;
};

// The buttons that one jelly shows while it is the only chosen sender.
class JellyControls {
 public:
  JellyControls(const BattleScreenState& screen, Jelly& jelly, JellyTaps& taps);

  // Shows what the jelly can do now, and what that costs.
  void refresh();
  void hide();
  void removeEvolveButtons();

 private:
  // A button with its price on a plate, which turns grey with it.
  struct PricedButton {
    void offer(double price, bool enabled) const;
    void hide() const;

    Handle<MenuItem> button;
    Sprite* plate = nullptr;
    Sprite* greyPlate = nullptr;
    Label* label = nullptr;
  };

  void addUpgradeButton(JellyTaps& taps);
  void addEvolveButtons(JellyTaps& taps);
  void addSkillButtons(JellyTaps& taps);
  MenuItem& addButton(int baseTag, Vec2 place, const char* picture, const char* greyPicture, std::function<void()> tap);
  static PricedButton withPrice(MenuItem& button, bool priceAbove = false);

  void refreshUpgradeButton();
  void refreshEvolveButtons();
  void refreshSkillButtons();
  bool mayCharge(Skill skill) const;

  const BattleScreenState& screen_;
  Jelly& jelly_;
  MenuItem* upgradeButton_ = nullptr;
  Sprite* greyUpgradeIcon_ = nullptr;
  std::array<Label*, 2> upgradePrices_{};
  std::array<PricedButton, 3> evolveButtons_;
  std::array<PricedButton, kSkills.size()> chargeButtons_;
  std::array<Handle<MenuItem>, kSkills.size()> stopButtons_;
  bool isShown_ = false;
};

}  // namespace wobble
