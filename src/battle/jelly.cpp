/*
 * Draws a jelly and runs its wobbles, its charge and its delayed conversion. The pictures follow
 * from kind, level, side, status and force, so whoever changes one of these has to call the redraw
 * that covers it. Wobbles are chains of actions around `place`, guarded by flags that their last
 * step clears. Growing takes the change as a callback, run between the squash and the settling. A
 * boss is built with a picture and a blood bar, but without fill, eyes or label.
 */
#include "battle/jelly.h"

#include <algorithm>
#include <utility>

#include "battle/depths.h"

namespace wobble {
namespace {

// Where things sit on each kind of jelly, from the centre of its picture.
struct Anatomy {
  double eyes, label;
  Vec2 freezeCap, infectCap;
};
constexpr std::array<Anatomy, 4> kAnatomies{{
    {-10, -35, {1, 4}, {1, 11}},
    {-7, -30, {1, 10}, {0, 10}},
    {6, -20, {1, 11.5}, {1, 13}},
    {10, -20, {-1, 24}, {-2, 25}},
}};

constexpr int kLabelDepth = 30;
constexpr double kSquashSeconds = 0.08;
constexpr Vec2 kUpright{1, 1}, kFlattened{1.2, 0.8}, kStretched{0.7, 1.2};

// Kinds count from 1 and the rows from 0. Bosses have no row, and at() throws for them.
const Anatomy& anatomyOf(Kind kind) {
  return kAnatomies.at(static_cast<size_t>(kind) - 1);
}

}  // namespace

double eyeHeightOf(Kind kind) {
  return anatomyOf(kind).eyes;
}

std::optional<Skill> Charge::skill() const {
  if (isIdle()) return std::nullopt;
  // The charging codes 1 to 3 are followed by the ready codes 4 to 6. ChargingInfect is 2 and
  // InfectReady 5, and both come out as 1, Infect.
  return kSkills.at((static_cast<size_t>(gatherstatus) - 1) % kSkills.size());
}

// The new serial shows reachNextLevel that this is no longer the charge it copied.
void Charge::start(Skill skill, double seconds) {
  *this = {charging(skill), seconds, serial + 1};
}

void Charge::drop() {
  *this = {.serial = serial + 1};
}

void Charge::countDown() {
  // Turning ready takes a call of its own: 0.2 seconds run out in two calls, and the third makes
  // the skill ready.
  if (gatherRemainTime > 0) {
    gatherRemainTime -= 0.1;
  } else if (const std::optional<Skill> charged = skill()) {
    gatherstatus = ready(*charged);
  }
}

Jelly::Jelly(Director& director, const BattleInfoEntry& entry, int index, Vec2 place)
    : Sprite(director),
      jellyIndex(index),
      place(place),
      jellyColor(entry.side),
      belongTo(entry.belongTo),
      jellyType(entry.kind),
      level(entry.level),
      value(entry.startvalue),
      stats(statsOf(entry.kind, entry.level)),
      haveStar(entry.star),
      haveProp(entry.prop ? PropDrop::Candidate : PropDrop::None),
      maxLevel(entry.maxlv),
      evolution(entry.evolution) {
  setMirrored(entry.reverse);
  if (isBoss()) {
    setPicture(entry.picture());
    const std::string folder = REPATHENTITY + "jelly/";
    const Slider::Pictures bar{folder + "bossBloodBarBg.png", folder + "bossBloodBar.png", folder + "sliderThumb.png"};
    bloodBar_ = add<Slider>({.at = {size().width / 2, size().height + 10}, .depth = 3}, bar, stats.maxStorage);
    bloodBar_->setValue(value);
    // The pointers to fill, eyes and label stay null for a boss, so the drawing methods test
    // isBoss() before using them.
    return;
  }
  jellyFull_ = &add<Sprite>({});
  jellyFull_->setAnchor({0, 0});
  jellyFull_->setMirrored(entry.reverse);
  jellyEye_ = &jellyFull_->add<Eyes>({});
  pLabelPower_ = &add<Label>({.depth = kLabelDepth}, "", gameFont(26));
  redraw();
  // This must follow redraw(), which opens the eyes of any jelly that is not grey.
  if (jellyType == Kind::Evolution) jellyEye_->close();
}

void Jelly::redraw() {
  if (isBoss()) return;
  // The shell comes first because the positions and the fill below are worked out from its size.
  setPicture(REPATHENTITY + "jelly/j0" + digitsOf(jellyType) + std::to_string(level) + ".png");
  jellyFull_->setPicture(bodyPicture(jellyColor, jellyType, level));
  jellyEye_->open(jellyColor, jellyType);
  jellyEye_->setPosition(size().centre() + Vec2{0, anatomyOf(jellyType).eyes});
  pLabelPower_->setPosition(size().centre() + Vec2{0, anatomyOf(jellyType).label});
  redrawStatus();
  redrawFill();
}

void Jelly::redrawStatus() {
  // The cap is made anew each time, as its picture depends on kind and level. Smoke that is
  // already there is kept, so its loop runs on.
  cap_.remove();
  if (magicStatus != MagicStatus::Normal) {
    const bool frozen = magicStatus == MagicStatus::Frozen;
    const Vec2 offset = frozen ? anatomyOf(jellyType).freezeCap : anatomyOf(jellyType).infectCap;
    const std::string name = (frozen ? "jelly/freeze" : "jelly/infect") + digitsOf(jellyType) + std::to_string(level);
    cap_ = jellyFull_->add<Sprite>({.at = size().centre() + offset}, REPATHENTITY + name + ".png");
  }
  if (magicStatus != MagicStatus::Infected) {
    smokeXG_.remove();
  } else if (!smokeXG_) {
    smokeXG_ = parent()->add<Sprite>({.at = place + Vec2{0, 80}, .depth = depth::kOverJellies});
    smokeXG_->runAction(
        animate({.frames = director().pictures().loadNumbered(REPATHXG + "infect/smoke/smoke"), .loops = -1}));
  }
}

void Jelly::redrawFill() {
  if (isBoss()) return;
  // Only whole force counts: 30.7 of a capacity of 40 gives 30/40, so a picture 100 high shows its
  // lowest 75, cut from 25 downwards. Above the capacity the fill just stays full.
  const double whole = std::floor(value);
  const double height = size().height * std::min(1.0, whole / stats.maxStorage);
  jellyFull_->setPart({0, size().height - height, size().width, height});
  pLabelPower_->setText(util::formatNumber(whole));
}

void Jelly::redrawGauges() {
  if (bloodBar_) bloodBar_->setValue(value);
  if (!isBoss() && !isGrey()) pLabelPower_->setColor(value >= stats.maxStorage ? Color{255, 255, 0} : Color{});
}

// The picture is chosen before the kind becomes FirstBoss, and `place` is lowered before
// comeToRest puts the jelly there. isDeath then keeps refreshStats from replacing the stats set
// here.
void Jelly::becomeDestroyedBoss() {
  setPicture(bossPicture(jellyType, true));
  setMirrored(false);
  setRotation(0);
  setScale(1);
  setDepth(depth::kBehindJellies);
  bloodBar_.remove();
  place.y -= 25;
  comeToRest();
  isDeath = true;
  jellyType = Kind::FirstBoss;
  belongTo = Side::Grey;
  value = 0;
  stats = destroyedBossStats();
  haveProp = PropDrop::None;
  propIcon.remove();
  requestPower.reset();
}

void Jelly::comeToRest() {
  stopAllActions();
  setAnchor({0.5, 0.5});
  setPosition(place);
  setSkew(0);
  // Stopped actions no longer reach the calls that clear these flags, and a flag left set would
  // keep poke() blocked.
  updateActionNotFinish = createJellyActionNotFinish = clickActionNotEnd = false;
}

void Jelly::poke() {
  if (isDeath || clickActionNotEnd || updateActionNotFinish || createJellyActionNotFinish) return;
  clickActionNotEnd = true;
  // Taken before the anchor moves to the bottom centre. The skew then pivots on the feet, and
  // using this point as the position keeps the jelly from jumping.
  const Vec2 feet = toParent().apply({size().width / 2, 0});
  setAnchor({0.5, 0});
  setPosition(feet);
  runAction(sequence(skewTo(0.05, 7), skewTo(0.05, 0), skewTo(0.08, -5), skewTo(0.08, 0), call([this] {
                       setAnchor({0.5, 0.5});
                       setPosition(place);
                       clickActionNotEnd = false;
                     })));
}

// The lift makes up for scaling about the centre: at 0.8 a picture 100 high loses 10 below, so a
// lift of -0.1 lowers the centre by 10. Place and size are read when the action is built, not when
// it runs.
ActionPtr Jelly::squash(double seconds, Vec2 scale, double lift) const {
  return together(scaleTo(seconds, scale), moveTo(seconds, place + Vec2{0, lift * size().height}));
}

void Jelly::squashToSend() {
  comeToRest();
  createJellyActionNotFinish = true;
  runAction(sequence(squash(kSquashSeconds, {1, 0.9}, -0.05), squash(kSquashSeconds, kUpright, 0),
                     squash(kSquashSeconds, {1, 1.1}, 0.05), squash(kSquashSeconds, kUpright, 0),
                     call([this] { createJellyActionNotFinish = false; })));
}

void Jelly::squashToGrow(std::function<void()> change) {
  comeToRest();
  isReplacementPending = updateActionNotFinish = true;
  // settle() builds its own chain after `change` has run, because evolving alters both the place
  // and the height that squash() reads.
  runAction(sequence(squash(0.17, kFlattened, -0.1), squash(kSquashSeconds, kUpright, 0),
                     squash(kSquashSeconds, kStretched, 0.1), call(std::move(change)), call([this] { settle(); })));
}

void Jelly::settle() {
  comeToRest();
  isReplacementPending = false;
  // comeToRest has just cleared this flag and moved the jelly to its place, so the flag is set
  // again and the position raised to suit the stretched shape.
  updateActionNotFinish = true;
  setPosition(place + Vec2{0, 0.1 * size().height});
  runAction(sequence(squash(kSquashSeconds, kUpright, 0), squash(kSquashSeconds, kFlattened, -0.1),
                     squash(kSquashSeconds, kUpright, 0), call([this] { updateActionNotFinish = false; })));
}

void Jelly::convertAfter(double seconds, std::function<void()> rest) {
  conversion_ = std::move(rest);
  // A node of its own keeps the time, because a send or a level-up stops all the jelly's actions.
  conversionTimer_ = add<Node>({});
  conversionTimer_->runAction(sequence(delay(seconds), call([this] { finishConversion(); })));
}

void Jelly::finishConversion() {
  conversionTimer_.remove();
  // The stored function is emptied before it runs, so a rest that leads back here, or a later
  // call, finds nothing to repeat.
  if (const auto rest = std::exchange(conversion_, nullptr)) rest();
}

}  // namespace wobble
