/*
 * Clears an opener's buttons away for a box and brings them back afterwards. Hiding and showing
 * work from the same list, which tells the map from the battle by the menu it finds and gives each
 * button its resting scale.
 */
#include "boxes/opener_buttons.h"

#include <vector>

#include "battle/tags.h"
#include "boxes/box.h"

namespace wobble {
namespace {

// Both menus number these buttons from 1.
constexpr int kLastSideButtonTag = 5;
constexpr int kLastPropButtonTag = tag::propButton(kPropKinds.back());

struct OpenerButton {
  Node& node;
  double restingScale;
  bool wobbles;
};

// With neither menu the loop never runs and the list stays empty; numbers without a button are
// skipped.
std::vector<OpenerButton> buttonsOf(const Node& opener) {
  const Menu* sideMenu = opener.childByTag<Menu>(kSideMenuTag);
  const bool onMap = sideMenu != nullptr;
  const Menu* menu = onMap ? sideMenu : opener.childByTag<Menu>(tag::kBattleMenu);
  std::vector<OpenerButton> buttons;
  for (int number = 1; menu != nullptr && number <= (onMap ? kLastSideButtonTag : kLastPropButtonTag); ++number) {
    MenuItem* button = menu->item(number);
    const bool isSettings = onMap && number == kSettingsButtonTag;
    if (button != nullptr) buttons.push_back({*button, onMap && !isSettings ? kSideButtonScale : 1, isSettings});
  }
  return buttons;
}

}  // namespace

void hideOpenerButtons(const Node& opener) {
  for (const OpenerButton& button : buttonsOf(opener)) {
    button.node.stopAllActions();
    button.node.runAction(sequence(scaleTo(kZoomSeconds, kTinyScale), hide()));
  }
}

void showOpenerButtons(const Node& opener, Comeback comeback) {
  for (const auto& [button, restingScale, wobbles] : buttonsOf(opener)) {
    // This also drops a hide() still to come from hideOpenerButtons, which would make the button
    // vanish again after it was shown.
    button.stopAllActions();
    button.setVisible(true);
    // The growth below then changes nothing, but still holds back the settings button's wobble for
    // 0.2 seconds.
    if (comeback == Comeback::AtOnce) button.setScale(restingScale);
    ActionPtr grow = scaleTo(kZoomSeconds, restingScale);
    button.runAction(wobbles ? sequence(std::move(grow), getFangAction(1, 1)) : std::move(grow));
  }
}

}  // namespace wobble
