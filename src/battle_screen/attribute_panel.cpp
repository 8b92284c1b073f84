/*
 * Shows four stats of one jelly on a plate that slides in and out at the top of the screen. The
 * constructor lays two sheets on the same spot, one for the plate with its captions and help, one
 * for the icons and figures, each with its own scale. After that refreshAttributePanel does the
 * work: it picks the jelly from the shared screen state, moves both sheets together and rewrites
 * the figures. The table of attributes, the labels and the computed values are matched by position
 * alone.
 */
#include "battle_screen/attribute_panel.h"

#include "battle/depths.h"

namespace wobble {
namespace {

struct Attribute {
  const char* icon;
  double iconX, valueX;
  double valueWidth;  // What lies free between the icons, so that a long figure such as 150 shrinks clear of them.
  const char* caption;
  double captionShare, captionOffset;  // Of the plate's width, and from there.
};
// The order must match the values in showValuesOf: production, storage, defence, speed. Moving a
// row here without moving its value puts figures beside the wrong icons.
constexpr std::array<Attribute, 4> kAttributes{{
    {"productivityProp.png", -112, -78, 40, "生产力", 1.0 / 4, -15},
    {"maxStorageProp.png", -42, -10, 32, "容量", 1.0 / 3, 38},
    {"defensivePowerProp.png", 20, 50, 34, "防御", 1.0 / 2, 55},
    {"speedProp.png", 83, 111, 36, "速度", 1, -75},
}};

constexpr Vec2 kPlateScale{0.85, 0.8};
constexpr double kValuesScale = 1.1;
constexpr double kValueHeight = 36;

void toggleTip(Node& tip) {
  constexpr double kFadeSeconds = 0.5;
  tip.stopAllActions();
  // The visibility has to be read before the next line sets it, since it decides the direction.
  // Fading in needs a visible node, and fading out ends by hiding it, so that the next tap fades
  // it in again.
  tip.runAction(tip.isVisible() ? sequence(fadeOut(kFadeSeconds), hide()) : fadeIn(kFadeSeconds));
  tip.setVisible(true);
}

}  // namespace

AttributePanel::AttributePanel(BattleScreenState& screen)
    : screen_(screen), panelBackground_(addSheet()), panelValues_(addSheet()) {
  panelBackground_.setPicture(REPATHBJ + "propMsgBg.png");
  panelBackground_.setScale(kPlateScale);
  panelValues_.setScale(kValuesScale);
  for (int i = 0; const Attribute& attribute : kAttributes) {
    panelValues_.add<Sprite>({.at = {attribute.iconX, 0}}, REPATHBJ + attribute.icon);
    values_.at(i) = &panelValues_.add<Label>({.at = {attribute.valueX, 0}, .depth = 2, .tag = i + 1}, "",
                                             gameFont(24, {}, {attribute.valueWidth, kValueHeight}));
    ++i;
  }
  if (screen.services.translation.isChinese()) addCaptions(panelBackground_);
  addHelp(panelBackground_);
}

// Obstacles reach up to the edge of the field, and must not cover the plate.
Sheet& AttributePanel::addSheet() const {
  return screen_.layer.add<Sheet>({.at = {screen_.left() + 488, screen_.top() - 63}, .depth = depth::kOverJellies});
}

void AttributePanel::addCaptions(Node& plate) const {
  for (const Attribute& attribute : kAttributes) {
    // On a plate 600 wide, a share of 1/4 with an offset of -15 puts the caption at 135.
    const double x = plate.size().width * attribute.captionShare + attribute.captionOffset;
    plate.add<Label>({.at = {x, -5}}, screen_.services.TURN_Language(attribute.caption), gameFont(30));
  }
}

void AttributePanel::addHelp(Node& plate) const {
  const Services& services = screen_.services;
  const Size size = plate.size();
  auto& helpTip = plate.add<Sprite>({.at = {size.width / 2, -60}, .scale = 0.7, .visible = false},
                                    services.translation.picture(REPATHENTITY + "guidetip_1"));
  // The handler keeps a reference to the tip. Tip and menu are both children of the plate.
  plate.add<Menu>({}).add<MenuItem>(
      {.at = {size.width + 20, size.height / 2 - 5}},
      MenuItem::Faces{.normal = std::make_unique<Sprite>(services.director, REPATHAN + "helpIcon.png")},
      [&helpTip](int, MenuItem&) { toggleTip(helpTip); });
}

void AttributePanel::refreshAttributePanel() {
  const std::optional<int> sender = screen_.soleSender();
  // A sole sender takes precedence and also ends the inspection, so the panel does not fall back
  // to a jelly inspected earlier once the sender is deselected.
  if (sender) screen_.inspectedJelly.reset();
  const std::optional<int> shown = sender ? sender : screen_.inspectedJelly;
  for (Sheet* sheet : {&panelBackground_, &panelValues_}) {
    // Visibility guards the slides because this runs every frame: a sheet already in view is not
    // sent in again, and isMovingOut keeps a leaving sheet, which is still visible, from starting
    // its exit anew.
    if (shown && !sheet->isVisible()) {
      util::sheetShiftIn(screen_.services, *sheet, panelRestY());
    } else if (!shown && sheet->isVisible() && !sheet->isMovingOut) {
      util::sheetShiftOut(screen_.services, *sheet, AfterSlide::Hide);
    }
  }
  // The figures are rewritten on each call, so they follow changes while the panel stays open.
  if (shown) showValuesOf(screen_.battle.jelly(*shown));
}

void AttributePanel::showValuesOf(const Jelly& jelly) {
  const GameBattleScene& battle = screen_.battle;
  // A barrack shows its production as the battle computes it, other kinds their plain stat. The
  // speed is multiplied by speedRatio for display, the reverse of the division in the prop table's
  // 50 / speedRatio.
  const std::array values{jelly.jellyType == Kind::Barrack ? battle.productionOf(jelly) : jelly.stats.productivity,
                          jelly.stats.maxStorage, battle.defenceOf(jelly), battle.ballSpeedOf(jelly) * speedRatio};
  for (size_t i = 0; i < values.size(); ++i) values_.at(i)->setText(util::formatNumber(values.at(i)));
}

}  // namespace wobble
