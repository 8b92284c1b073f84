/*
 * Tells the player of the defeat and offers the map or another try. Both buttons go out through
 * leaveBattle and differ in the flag they put into the hand-over first. Entry stops the running
 * effects before it plays the losing sound, as the other order would silence that too.
 */
#include "boxes/defeat_box.h"

namespace wobble {
namespace {

constexpr double kButtonWait = 0.5;

}  // namespace

void DefeateBox::open(Services& services, BattleState& battle, Node& battleLayer) {
  openOver(battleLayer, entry(services, battle)).dropIn();
}

std::unique_ptr<Box> DefeateBox::entry(Services& services, BattleState& battle) {
  services.music.stopAllEffects();
  services.music.soundLose();
  return std::make_unique<DefeateBox>(services, battle);
}

DefeateBox::DefeateBox(Services& services, BattleState& battle) : BattleBox(services, battle) {
  const Translation& translation = services.translation;
  addPicture(translation.picture(REPATHBJ + "defeateBoxBg"), {0, 20});
  popIn(addButton(wordButton("greenBtnBg.png", "mainBtn", [this] { toMap(); }), {-146, -204}), kButtonWait);

  // Chinese has its word picture under a fixed name; other languages look theirs up through the
  // translation.
  const std::string words =
      translation.isChinese() ? REPATHAN + "restart.png" : translation.picture(REPATHAN + "replay");
  auto replay = util::createButton(services, REPATHAN + "greenBtnBgBig.png", clicking([this] { retry(); }), words);
  replay->pressedFace().setScale({1, 1.1});
  popIn(addButton(std::move(replay), {134, -204}), kButtonWait);
}

void DefeateBox::toMap() {
  services_.handOver.showLibao = true;
  leaveBattle();
}

void DefeateBox::retry() {
  services_.handOver.all_EntertoPreView = true;
  leaveBattle();
}

}  // namespace wobble
