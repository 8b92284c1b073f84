/*
 * Stops the battle and shows the level number, the three star goals, the sound switches and the
 * ways out. Opening pauses the battle before the box is built, and closing resumes it. The main
 * and replay buttons open a question over this box instead, and the battle stays paused while it
 * is asked.
 */
#include "boxes/pause_box.h"

#include <array>

#include "boxes/confirm_boxes.h"

namespace wobble {
namespace {

constexpr double kButtonWait = 0.7;
constexpr Vec2 kLevelPlace{0, 183};
constexpr Vec2 kGoalsPlace{0, 52};
constexpr double kGoalSpacing = 203;
constexpr Vec2 kLinePlace{0, -64};
constexpr double kSwitchX = -384, kSwitchScale = 0.56;
// A goal's title keeps to one line: a long one shrinks instead of breaking into two under the star.
constexpr Size kGoalTitleBox{156, 34};

// One of the level's three stars. A text without a box stands on one line.
struct Goal {
  std::string title;
  Size titleBox;
  std::string subtitle;
  Size subtitleBox;
  bool isMet;
};

// The time stands inside the phrase in Chinese and in front of it in Korean and Japanese, so the
// phrase is put together per language. English gets the bare time.
std::string winWithin(Language language, int seconds) {
  std::string time = util::formatTime(seconds);
  switch (language) {
    case Language::Chinese:
      return "在" + time + "内胜利";
    case Language::Korean:
      return time + "내 승리";
    case Language::Japanese:
      return time + "以内に勝つ";
    case Language::English:
      break;
  }
  return time;
}

}  // namespace

void PauseBox::open(Services& services, BattleState& battle, Node& battleLayer) {
  // A second call while the battle is marked as paused would lay another box over the first.
  if (battle.all_flag_pause) return;
  pauseBattle(services, battle);
  openOver(battleLayer, entry(services, battle)).dropIn();
  hideOpenerButtons(battleLayer);
}

std::unique_ptr<Box> PauseBox::entry(Services& services, BattleState& battle) {
  battle.all_flag_pause = true;
  return std::make_unique<PauseBox>(services, battle);
}

PauseBox::PauseBox(Services& services, BattleState& battle) : BattleBox(services, battle) {
  TaskPanel& panel = addBoardWithTask();
  addPicture(REPATHBJ + "pause.png", kTitlePlace);
  addPicture(REPATHBJ + "littleLevel.png", kLevelPlace - Vec2{22, 0});
  // Anchored at its left edge, so that a longer number grows to the right, away from the picture.
  addText(std::to_string(services.handOver.all_playingLevel), kLevelPlace, gameFont(32, kInk)).setAnchor({0, 0.5});
  addGoals();
  addPicture(REPATHBJ + "pauseLine.png", kLinePlace);
  addSwitch(Channel::Music, "pauseMusic.png", 130);
  addSwitch(Channel::Sound, "pauseMusicEf.png", 55);
  addCloseButton(kClosePlace, [this] { resumeCallback(); });

  // The pointers are kept for confirm(), which measures where the tapped button stands.
  mainButton_ = &panel.addButton(wordButton("blueBtnBgBig.png", "mainBtn", [this] { mainCallback(); }), -kPanelButtonX);
  replayButton_ =
      &panel.addButton(wordButton("blueBtnBgBig.png", "replay", [this] { restartCallback(); }), kPanelButtonX);
  popIn(*mainButton_, kButtonWait);
  popIn(*replayButton_, kButtonWait);
}

void PauseBox::addGoals() {
  const auto say = [this](const char* text) { return services_.TURN_Language(text); };
  const int passTime = services_.playingLevel().passTime;
  // The first goal holds while the time is within the limit and can still be lost: with a passTime
  // of 90, a duration of 90 meets it and 91 does not. The third is fixed as unmet, because a
  // battle that can be paused has not been won yet.
  const std::array goals{
      Goal{say("速战速决"),
           {},
           winWithin(services_.translation.language, passTime),
           {144, 60},
           battle_.all_duration <= passTime},
      Goal{say("控制战局"), kGoalTitleBox, say("占领携带星星的果冻"), {108, 75}, battle_.all_starCount > 0},
      Goal{say("通过关卡"), kGoalTitleBox, say("通过关卡"), {}, false}};
  Vec2 place = kGoalsPlace - Vec2{kGoalSpacing, 0};
  for (const Goal& goal : goals) {
    addPicture(REPATHBJ + "pauseBoxMsgBg.png", place);
    addPicture(REPATHXG + (goal.isMet ? "vStart.png" : "vStarGray.png"), place + Vec2{0, 68}).setScale(0.66);
    addText(goal.title, place - Vec2{0, 2}, gameFont(26, kHeadingInk, goal.titleBox));
    addText(goal.subtitle, place - Vec2{0, 70}, gameFont(18, kInk, goal.subtitleBox));
    place.x += kGoalSpacing;
  }
}

void PauseBox::addSwitch(Channel channel, const std::string& icon, double y) {
  const SwitchLook look{
      .face = "blueBtnBgBig.png", .icon = icon, .offMark = "pauseForbidden.png", .markOffset = {62, 0}};
  addButton(createAudioSwitch(services_, channel, Track::Battle, look), {kSwitchX, y}).setScale(kSwitchScale);
}

void PauseBox::resumeCallback() {
  // The opener gets its buttons back first, and vanish() comes last, so that services_ and battle_
  // are still there for resumeBattle.
  dismiss();
  resumeBattle(services_, battle_);
  vanish();
}

void PauseBox::mainCallback() {
  confirm(ExitBattleConfirmBox::entry(services_, battle_), *mainButton_);
}

void PauseBox::restartCallback() {
  confirm(RestartConfirmBox::entry(services_, battle_), *replayButton_);
}

void PauseBox::confirm(std::unique_ptr<Box> confirmation, const Node& button) {
  // The button lies in the panel's space, while growFrom wants a place in this box's. The button's
  // middle therefore goes out to the screen and back in through this box's own transform.
  const Vec2 place = toScreen().unapply(button.toScreen().apply(button.size().centre()));
  openOver(*this, std::move(confirmation)).growFrom(place, kTinyScale, kBoxRaise);
}

}  // namespace wobble
