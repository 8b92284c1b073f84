/*
 * Builds the two screens that can follow a won battle and passes on what the player chooses there.
 * The entry functions play the sound and make a box; the open functions lay it over the battle
 * layer and start its entrance. Inside the victory box, timed actions bring on the stars first,
 * then the rays and the stamp, then the buttons. Each way out writes its flags into handOver
 * before it ends or leaves the battle.
 */
#include "boxes/victory_box.h"

#include <fmt/format.h>

#include <array>
#include <cmath>

namespace wobble {
namespace {

constexpr double kFanfareTime = 2;  // When the rays spread and the stamp comes down.
constexpr double kButtonWait = 2.5;
constexpr double kRiseSeconds = 2;

constexpr Vec2 kRefundPlace{-238, 140};
constexpr Vec2 kStarsPlace{0, 146};
constexpr double kStarSpacing = 108;
constexpr Vec2 kStarFall{0, 350};
constexpr int kFallingStarDepth = 15;
constexpr Vec2 kLinePlace{0, 84};
constexpr Vec2 kFiguresPlace{0, 4};

struct Ray {
  const char* picture;
  double growSeconds, turnSeconds, degrees;
};

// The sign of the angle sets the direction: the first two rays turn 14 / 2.5 = 5.6 degrees a
// second against each other.
constexpr std::array kRays{Ray{"winXG1.png", 1, 2.5, 14}, Ray{"winXG2.png", 1, 2.5, -14},
                           Ray{"winXG3.png", 0.8, 3, 14}};

// The floor comes first because the format alone would round: 2.7 gives x2, not x3.
std::string times(double force) {
  return fmt::format("x{:.0f}", std::floor(force));
}

// The end of the game: a picture, and one button back to the map.
class PassAllScreen : public BattleBox {
 public:
  PassAllScreen(Services& services, BattleState& battle) : BattleBox(services, battle) {
    addPicture(REPATHBJ + "passall.png");
    addPicture(services.translation.picture(REPATHBJ + "passallTXT"), {0, 200});
    auto button = util::createButton(services, services.translation.picture(REPATHAN + "passallBTN"),
                                     [this](int, MenuItem&) { returntoMenu(); });
    button->pressedFace().setScale(1.2);
    addButton(std::move(button), {0, -245});
  }

 private:
  void returntoMenu() {
    // Stopping comes first, or it would cut off the button's own sound too.
    services_.music.stopAllEffects();
    services_.music.soundButtons();
    vanish();
    services_.handOver.victoryReturn = true;
    endBattle();
  }
};

}  // namespace

void VictoryBox::open(Services& services, BattleState& battle, Node& battleLayer) {
  openOver(battleLayer, entry(services, battle)).dropIn();
}

void VictoryBox::openPassAll(Services& services, BattleState& battle, Node& battleLayer) {
  Box& screen = openOver(battleLayer, entryPassAll(services, battle));
  // The screen is a child of the layer and shares its scale, so one screen height must be divided
  // by that scale: at 0.5 it takes twice as many units. The screen is put that far down, and the
  // action brings it back to the place openOver gave it.
  const Vec2 rise{0, services.res.screenHeight / battleLayer.scale().y};
  screen.setPosition(screen.position() - rise);
  screen.runAction(moveBy(kRiseSeconds, rise));
}

std::unique_ptr<Box> VictoryBox::entry(Services& services, BattleState& battle) {
  services.music.stopAllEffects();
  services.music.soundVictory();
  return std::make_unique<VictoryBox>(services, battle);
}

std::unique_ptr<Box> VictoryBox::entryPassAll(Services& services, BattleState& battle) {
  services.music.soundVictory();
  return std::make_unique<PassAllScreen>(services, battle);
}

VictoryBox::VictoryBox(Services& services, BattleState& battle) : BattleBox(services, battle) {
  addRays();
  TaskPanel& panel = addBoardWithTask();
  addPicture(REPATHBJ + "youWin.png", kTitlePlace);
  addRefund();
  addStars();
  addPicture(REPATHBJ + "victoryLine.png", kLinePlace);
  addFigures();
  addCloseButton(kClosePlace, [this] { close(); });

  panel.decorate(REPATHBJ + "winBoxZS.png");
  panel.stampAfter(kFanfareTime);
  popIn(panel.addButton(wordButton("blueBtnBgBig.png", "replay", [this] { replay(); }), -kPanelButtonX), kButtonWait);
  popIn(panel.addButton(wordButton("greenBtnBgBig.png", "nextLevel", [this] { nextLevel(); }), kPanelButtonX),
        kButtonWait);
}

void VictoryBox::addRays() {
  for (const Ray& ray : kRays) {
    Sprite& sprite = addPicture(REPATHXG + ray.picture, kBoardPlace, -2);
    sprite.setScale(kTinyScale);
    // The endless turn has to be the last step, since a sequence never gets past it. Each round
    // starts from the angle the previous one reached, so the ray does not jump back.
    sprite.runAction(sequence(delay(kFanfareTime), scaleTo(ray.growSeconds, 1),
                              repeatForever(rotateBy(ray.turnSeconds, ray.degrees))));
  }
}

// Three fixed pictures in a row; nothing here is read from the battle.
void VictoryBox::addRefund() {
  addPicture(REPATHENTITY + "taskEnergyIcon.png", kRefundPlace - Vec2{34, 0});
  addPicture(REPATHBJ + "littlePlus.png", kRefundPlace);
  addPicture(REPATHFONTS + "l5.png", kRefundPlace + Vec2{30, 0});
}

void VictoryBox::addStars() {
  for (int i = 0; i < kMaxStars; ++i) {
    // Slots 0, 1 and 2 lie at -108, 0 and 108 from the middle.
    const Vec2 slot = kStarsPlace + Vec2{(i - 1) * kStarSpacing, 0};
    addPicture(REPATHXG + "vStarGray.png", slot);
    if (i >= battle_.all_starCount) continue;
    auto& star = content().add<Sprite>(
        {.at = slot + kStarFall, .depth = kFallingStarDepth, .scale = 4, .visible = false}, REPATHXG + "vStart.png");
    // Stars 0, 1 and 2 wait 1, 1.35 and 1.6 seconds, so they follow each other faster and faster.
    // The fall itself takes only 0.01 seconds; the shrinking takes 0.2 and so decides when the
    // sound comes, 1.2 seconds in for the first star.
    star.runAction(sequence(delay(1 + (0.4 - 0.05 * i) * i), show(), together(moveTo(0.01, slot), scaleTo(0.2, 1)),
                            call([this] { services_.music.soundStars(); })));
  }
}

void VictoryBox::addFigures() {
  addPicture(services_.translation.picture(REPATHBJ + "victoryMsgBg"), kFiguresPlace);
  // Texts are anchored at their right end, so longer figures grow to the left and each column
  // stays flush.
  const auto addFigure = [this](std::string text, Vec2 rightEnd) {
    addText(std::move(text), kFiguresPlace + rightEnd, gameFont(26, kInk)).setAnchor({1, 0.5});
  };
  addFigure(util::formatTime(battle_.all_duration), {-22, 33});
  addFigure(times(battle_.all_updateConsume), {280, 33});
  addFigure(times(battle_.all_productConsume), {-22, -31});
  addFigure(times(battle_.all_attackConsume), {280, -31});
}

void VictoryBox::close() {
  vanish();
  services_.handOver.victoryReturn = true;
  endBattle();
}

// all_playingLevel stays as it is, which makes this the same level again.
void VictoryBox::replay() {
  services_.handOver.all_EntertoPreView = true;
  services_.handOver.all_FromtickNextlevel = false;
  services_.console.print("胜利窗中点击重玩");
  leaveBattle();
}

void VictoryBox::nextLevel() {
  services_.handOver.all_EntertoPreView = true;
  services_.handOver.all_FromtickNextlevel = true;
  services_.console.print("点击了下一关");
  // The task panel still on the screen took its texts and its stamp from the old number when it
  // was built, so it does not change.
  ++services_.handOver.all_playingLevel;
  leaveBattle();
}

}  // namespace wobble
