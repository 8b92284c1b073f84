/*
 * Builds the question that stands over the pause box before a battle is left, in one class for
 * both quitting and replaying. The question picks the words, what the confirm button does, and
 * which button of the pause box it shrinks into when refused. A confirmed quit goes through
 * endBattle, a confirmed replay through leaveBattle with a flag set in the hand-over.
 */
#include "boxes/confirm_boxes.h"

#include "boxes/battle_box.h"

namespace wobble {
namespace {

constexpr Size kWarningBox{558, 70};
constexpr double kConfirmWait = 0.2;
constexpr Vec2 kConfirmPlace{0, -232};
constexpr Vec2 kMainButtonPlace{-128, -267}, kReplayButtonPlace{128, -267};  // Those of the pause box, once at rest.

enum class Question { Quit, Replay };

// Warns that the battle's energy is not given back.
class ConfirmBox : public BattleBox {
 public:
  ConfirmBox(Services& services, BattleState& battle, Question question) : BattleBox(services, battle) {
    addPicture(REPATHBJ + "greenBG.png");
    addPicture(REPATHBJ + "boxXG1.png", {-292, 158});
    addPicture(REPATHBJ + "boxXG2.png", {292, -158});
    addWords(question);
    const bool quits = question == Question::Quit;
    const std::string word = REPATHAN + (services.translation.isChinese() ? "confirm.png" : "confirm_other.png");
    // Made without `clicking`, so each branch plays the button sound itself. In quit() it has to
    // come after stopAllEffects, which would otherwise cut it off.
    const auto confirm = [this, quits](int, MenuItem&) { quits ? quit() : replay(); };
    popIn(addButton(util::createButton(services, REPATHAN + "blueBtnBgBig.png", confirm, word), kConfirmPlace),
          kConfirmWait);
    addCloseButton({312, 176}, [this, quits] {
      // The button places count from the middle of the screen, closeInto from the opener's origin.
      // This box is as large as its opener, so its own centre makes up the difference.
      closeInto(size().centre() + (quits ? kMainButtonPlace : kReplayButtonPlace), quits ? kTinyScale : kSmallScale);
    });
  }

 private:
  // Only Chinese has words of its own for the replay.
  void addWords(Question question) {
    const auto say = [this](const std::string& title, std::string warning, Size box, std::string asking) {
      addPicture(title, {0, 128});
      addText(std::move(warning), {0, -32}, gameFont(26, kInk, box));
      addText(std::move(asking), {0, -98}, gameFont(26, kHeadingInk));
    };
    if (question == Question::Replay && services_.translation.isChinese()) {
      say(REPATHBJ + "replayConfirm.png", "体力已经消耗，重玩将不会返还！", {}, "真的要重玩吗？");
    } else {
      say(services_.translation.picture(REPATHBJ + "exitConfirm"),
          services_.TURN_Language("体力已经消耗，退出将不会返还！"), kWarningBox,
          services_.TURN_Language("真的要退出吗？"));
    }
  }

  void quit() {
    services_.music.stopAllEffects();
    services_.music.soundButtons();
    endBattle();
  }

  // The battle stays marked as paused, so nothing of it runs until the next one starts.
  void replay() {
    services_.music.soundButtons();
    services_.handOver.all_EntertoPreView = true;
    services_.console.print("在弹出的窗中点击重玩");
    // Both steps of a close, in their order but with no shrinking between them, so the box is
    // finished before the battle is left.
    dismiss();
    vanish();
    leaveBattle();
  }
};

}  // namespace

std::unique_ptr<Box> ExitBattleConfirmBox::entry(Services& services, BattleState& battle) {
  return std::make_unique<ConfirmBox>(services, battle, Question::Quit);
}

std::unique_ptr<Box> RestartConfirmBox::entry(Services& services, BattleState& battle) {
  constexpr int kReplayConfirmationTag = 5;
  auto box = std::make_unique<ConfirmBox>(services, battle, Question::Replay);
  box->setTag(kReplayConfirmationTag);
  return box;
}

}  // namespace wobble
