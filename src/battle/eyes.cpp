/*
 * Drives a jelly's eyes with pictures chosen by eye family, look and side. Opening stores the side
 * and whether the eyes are a pair, and the later looks depend on both, so it has to come first.
 * Blinking and idling then start timed actions that end in the open look again, while grey eyes
 * stay shut.
 */
#include "battle/eyes.h"

namespace wobble {
namespace {

constexpr double kBlinkSeconds = 0.2;

}  // namespace

void Eyes::open(Side side, Kind kind) {
  side_ = side;
  isPair_ = kind == Kind::Barrack || kind == Kind::Evolution;
  // Ends a blink or a look about that is still running, which would otherwise change the picture
  // later.
  close();
  if (side != Side::Grey) setFrame(frameOf("NormalEye"));
}

void Eyes::close() {
  stopAllActions();
  setFrame(director().pictures().frame(family() + "CloseEye.png"));
}

void Eyes::blink() {
  if (side_ == Side::Grey) return;
  close();
  runAction(sequence(delay(kBlinkSeconds), call([this] { setFrame(frameOf("NormalEye")); })));
}

void Eyes::idle(Random& random) {
  struct Rule {
    int cycles;  // Spent in the mood.
    int odds;    // A draw below this leads to `restless` and a look about, any other to `quiet`.
    Mood restless, quiet;
  };
  static constexpr std::array<Rule, 4> kRules{{
      {4, 25, Mood::Looking, Mood::Drowsy},
      {2, 60, Mood::Resting, Mood::Calm},
      {4, 50, Mood::Looking, Mood::Calm},
      {30, 0, Mood::Calm, Mood::Calm},
  }};
  const Rule& rule = rowOf(kRules, eyesActionStatus_);
  // The count is compared before it goes up, so a mood of 4 cycles lets four calls pass and the
  // fifth picks the next mood.
  if (timesToLastAction_++ < rule.cycles) return;
  timesToLastAction_ = 0;
  const bool restless = rule.odds > 0 && random.draw() < rule.odds;
  eyesActionStatus_ = restless ? rule.restless : rule.quiet;
  if (restless && side_ != Side::Grey) lookAbout(random);
}

void Eyes::restartIdling() {
  eyesActionStatus_ = Mood::Calm;
  timesToLastAction_ = 0;
}

void Eyes::lookAbout(Random& random) {
  const bool bored = random.draw() < 50;
  const std::string name = family() + (bored ? "BoringEyesAction" : "NormalEyesAction") + digitsOf(side_);
  PictureCache& pictures = director().pictures();
  // Eyes that agree in family, mood and side share one animation, built on first use.
  if (pictures.findAnimation(name) == nullptr) {
    using Looks = std::vector<const char*>;
    const Looks round = bored ? Looks{"BoringEye", "BoringRight", "BoringEye", isPair_ ? "BoringLeft" : "BoringEyeLeft"}
                              : Looks{"NormalRight", "NormalUp", "NormalLeft", "NormalDown"};
    Animation animation{.secondsPerFrame = bored ? 0.3 : 0.15};
    if (!bored) animation.frames.push_back(frameOf("NormalEye"));
    // The round runs twice. With the open looks around it a normal one has 10 frames, 1.5 seconds
    // in all, and a bored one 9 frames, 2.7 seconds.
    for (size_t i = 0; i < 2 * round.size(); ++i) animation.frames.push_back(frameOf(round[i % round.size()]));
    animation.frames.push_back(frameOf("NormalEye"));
    pictures.addAnimation(name, std::move(animation));
  }
  runAction(animate(*pictures.findAnimation(name)));
}

SpriteFrame Eyes::frameOf(const std::string& look) const {
  return director().pictures().frame(family() + look + digitsOf(side_) + ".png");
}

}  // namespace wobble
