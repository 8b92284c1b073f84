/*
 * Carries one finger from touch to release and turns it into orders. Each stage asks the tutorial
 * first where it has a say, then goes to the charm if that is armed, and otherwise to choosing,
 * aiming or sending. The stages communicate through the shared screen state: the chosen senders,
 * the receiver under the finger and the inspected jelly. An order comes either from a tap on a
 * target while senders are chosen, or from releasing a drag over a receiver. Both ways end in
 * giveOrder, which clears the selection.
 */
#include "battle_screen/battle_touch.h"

#include "battle/depths.h"
#include "battle/tags.h"
#include "battle_screen/charm.h"

namespace wobble {
namespace {

// Measured from the jelly's place to the finger, with 110 itself still in reach.
constexpr double kDragReach = 110;

}  // namespace

BattleTouch::BattleTouch(BattleScreenState& screen, Selection& selection, Tutorial& tutorial)
    : screen_(screen),
      selection_(selection),
      tutorial_(tutorial),
      fingerMarker_(screen.layer.add<Sprite>({.depth = depth::kBalls, .tag = tag::kFingerMarker, .visible = false},
                                             REPATHXG + "fingerBg.png")),
      dragLine_(screen.layer.add<Sprite>({.depth = depth::kGround, .tag = tag::kDragLine, .visible = false},
                                         REPATHXG + "line.png")),
      wholeLine_(dragLine_.size()) {
  // Anchored at the middle of its left edge, the line turns about the sender instead of about its
  // own centre.
  dragLine_.setAnchor({0, 0.5});
  // The handlers capture this object, so it must live as long as the layer can still deliver
  // touches.
  screen.layer.setTouchHandler({.began = [this](Vec2 touch) { return touchBegan(inLayer(touch)); },
                                .moved = [this](Vec2 touch) { touchMoved(inLayer(touch)); },
                                .ended = [this](Vec2 touch) { touchEnded(inLayer(touch)); }});
}

Claim BattleTouch::touchBegan(Vec2 point) {
  const GuideVerdict verdict = tutorial_.guideBeganGate(point);
  if (verdict != GuideVerdict::Pass) return verdict == GuideVerdict::Claim ? Claim::Share : Claim::Refuse;
  if (isCharmArmed()) {
    charm::aim(screen_.battle, point);
  } else {
    tapJellies(point);
  }
  return Claim::Share;
}

// A touch within reach of two jellies handles both, one after the other.
void BattleTouch::tapJellies(Vec2 point) {
  bool hitAny = false;
  bool choseAny = false;
  for (Jelly* jelly : screen_.battle.all_JellyArray) {
    if (!hitJelly(*jelly, point)) continue;
    // Returning here keeps the selection, which the clearing at the end would otherwise drop
    // before the drag began.
    if (screen_.soleSender() == jelly->jellyIndex) return;  // A drag may follow.
    hitAny = true;
    // Must be worked out before giveOrder, which clears the senders that this test looks at.
    choseAny |= screen_.selectedSenders || jelly->isBlue();
    if (screen_.selectedSenders) {
      giveOrder(*jelly);
    } else if (jelly->isBlue()) {
      selection_.chooseSender(*jelly);
    } else {
      screen_.inspectedJelly = jelly->jellyIndex;
    }
  }
  // A first tap on a jelly that is not blue also clears the selection, but keeps its inspection.
  // Only a touch that hits no jelly ends that too.
  if (!choseAny) selection_.clearSelection();
  if (!hitAny) screen_.inspectedJelly.reset();
}

void BattleTouch::touchMoved(Vec2 point) {
  if (!screen_.state.isRunning() || tutorial_.guideMovedGate()) return;
  if (isCharmArmed()) {
    charm::trackAim(screen_.battle, point);
    return;
  }
  fingerMarker_.setPosition(point);
  fingerMarker_.setVisible(true);
  if (!screen_.selectedSenders || screen_.selectedSenders->empty()) return;
  // With several senders chosen, the line is still drawn from the first one alone.
  const Jelly& firstSender = screen_.battle.jelly(screen_.selectedSenders->front());
  layDragLine(firstSender.place, point);
  findReceiver(firstSender, point);
}

void BattleTouch::layDragLine(Vec2 from, Vec2 to) {
  dragLine_.setVisible(true);
  dragLine_.setPosition(from);
  dragLine_.setRotation((to - from).heading());
  // The picture is cropped, not stretched: if it is 800 wide, a finger 300 away shows 300 of it,
  // and one 900 away shows the full 800, short of the finger.
  dragLine_.setPart({0, 0, std::min((to - from).length(), wholeLine_.width), wholeLine_.height});
}

// The first jelly that the finger has reached or left decides.
void BattleTouch::findReceiver(const Jelly& firstSender, Vec2 point) {
  for (const Jelly* jelly : screen_.battle.all_JellyArray) {
    if (jelly->isDeath) continue;
    const bool isInReach = (point - jelly->place).length() <= kDragReach;
    // Leaving the current receiver ends this pass. A new one can be picked up with the next
    // movement.
    if (!isInReach && screen_.selectedReceiver == jelly->jellyIndex) {
      selection_.dropReceiver();
      return;
    }
    // The first sender is passed over, so a jelly close beside it can still be found. One that the
    // tutorial disallows ends the search all the same.
    if (isInReach && jelly != &firstSender) {
      if (tutorial_.guideReceiverAllowed(*jelly)) selection_.setReceiver(*jelly);
      return;
    }
  }
}

void BattleTouch::touchEnded(Vec2 point) {
  // The marker and line are hidden before any early return, so they also vanish when the battle
  // has stopped during the drag.
  fingerMarker_.setVisible(false);
  dragLine_.setVisible(false);
  if (!screen_.state.isRunning()) return;  // The finger was down before the outcome's box came.
  if (isCharmArmed()) {
    charm::convertAimed(screen_.battle);
  } else if (screen_.selectedSenders && screen_.selectedReceiver) {
    if (tutorial_.guideEndedGate(point) == GuideVerdict::Pass)
      giveOrder(screen_.battle.jelly(*screen_.selectedReceiver));
  } else {
    pokeWobble(point);
  }
}

void BattleTouch::giveOrder(const Jelly& target) {
  // Read before the selection is cleared. Making the sole sender the inspected jelly keeps the
  // attribute panel open on it after the order.
  const std::optional<int> sender = screen_.soleSender();
  sendOrCast(target);
  if (sender) screen_.inspectedJelly = sender;
  selection_.clearSelection();
}

void BattleTouch::sendOrCast(const Jelly& target) {
  GameBattleScene& battle = screen_.battle;
  const std::optional<int> sole = screen_.soleSender();
  // A skill needs a single sender with a full charge and a target of another colour. Anything else
  // goes on to createJellyBall, which itself turns down a jelly whose charge is not idle.
  if (sole && battle.jelly(*sole).charge.isReady() && battle.jelly(*sole).jellyColor != target.jellyColor) {
    cast(battle.jelly(*sole), target);
    return;
  }
  for (const int sender : screen_.selectedSenders.value_or(std::vector<int>{})) {
    // A sender that is also the target gets no ball, because createJellyBall refuses equal
    // indices. A whole selection can therefore be sent to one of its own members.
    battle.createJellyBall(sender, kHalf, target.jellyIndex);
  }
}

// A skill that would change nothing is not cast, and stays ready.
void BattleTouch::cast(const Jelly& caster, const Jelly& target) {
  BattleScreen& casts = screen_.battle.screen();
  const std::optional<Skill> skill = caster.charge.skill();
  // Control is passed on without a look at the target's status, unlike the two skills below.
  if (skill == Skill::Control) {
    casts.useControl(caster.jellyIndex, target.jellyIndex);
  } else if (skill == Skill::Freeze && target.magicStatus != MagicStatus::Frozen) {
    casts.useFreeze(caster.jellyIndex, target.jellyIndex);
  } else if (skill == Skill::Infect && target.magicStatus != MagicStatus::Infected && !target.isGrey()) {
    casts.useInfect(caster.jellyIndex, target.jellyIndex);
  }
}

void BattleTouch::pokeWobble(Vec2 point) {
  for (Jelly* jelly : screen_.battle.all_JellyArray) {
    if (hitJelly(*jelly, point)) jelly->poke();
  }
}

}  // namespace wobble
