/*
 * Steers the player's input through a lesson's table of rules. Touches come in through the gates
 * and taps and battle events through the hooks; both look up the first rule that fits the current
 * step, run its effect, move the step on and return a verdict. The per-frame methods set buttons
 * to match the step, lead the player back to a sender that was let go, and end a lesson that can
 * no longer be finished.
 */
#include "battle_screen/tutorial/tutorial.h"

#include <algorithm>
#include <utility>

namespace wobble {

// The effects written by begin() hold references to script_ and the overlay, so this object must
// not move afterwards. The last step is the highest one that a rule leads to; without a lesson the
// step stays 1 and the rules stay empty.
Tutorial::Tutorial(const BattleScreenState& screen, Selection& selection) : screen_(screen), selection_(selection) {
  const std::optional<Lesson> lesson = lessonOf(screen.battle.level());
  if (!lesson || !std::ranges::all_of(lesson->roles, [this](const Role& role) { return isCast(role); })) return;
  roles_ = lesson->roles;
  lesson->begin(script_, guideOverlay_.emplace(screen));
  script_.step = 2;
  for (const Rule& rule : script_.rules) lastStep_ = std::max(lastStep_, rule.nextStep);
}

bool Tutorial::isCast(const Role& role) const {
  if (role.jelly >= std::ssize(screen_.battle.all_JellyArray)) return false;
  const Jelly& jelly = screen_.battle.jelly(role.jelly);
  return (!role.side || jelly.jellyColor == role.side) && (!role.kind || jelly.jellyType == role.kind);
}

// A changed side matters only while a rule of the current step names the jelly, so one that has
// already played its part may be taken.
bool Tutorial::isLost(const Role& role) const {
  if (!role.side || screen_.battle.jelly(role.jelly).jellyColor == role.side) return false;
  return findRule([&](const Cue& cue) { return cue.namesJelly() && cue.subject == role.jelly; }) != nullptr;
}

// Tap, Shot and FreezeReady cues never fit a touch; the hooks report them.
bool Tutorial::isTouched(const Cue& cue, Vec2 point) const {
  if (cue.namesJelly()) return hitJelly(screen_.battle.jelly(cue.subject), point);
  if (cue.type == Cue::Type::Inside) return screen_.battleMenu.item(cue.subject)->boundingBox().contains(point);
  return cue.type == Cue::Type::AnyTouch;
}

GuideVerdict Tutorial::guideBeganGate(Vec2 point) {
  if (!isTeaching()) return GuideVerdict::Pass;
  const Rule* rule = findRule([&](const Cue& cue) { return isTouched(cue, point); });
  if (rule == nullptr) return refuseWrongTouch();
  if (rule->cue.type != Cue::Type::Sender || screen_.isChosen(jellyOf(*rule))) return follow(*rule);
  // The sender was let go: the old choice is cleared and the touch passes, so that it chooses the
  // jelly again. The step does not change.
  selection_.clearSelection();
  return GuideVerdict::Pass;
}

bool Tutorial::guideReceiverAllowed(const Jelly& jelly) const {
  return !script_.onlyReceiver.steps.contain(step()) || jelly.jellyIndex == script_.onlyReceiver.jelly;
}

// If the touch already followed the target rule when it began, the step has moved on, so its end
// does not count twice.
GuideVerdict Tutorial::guideEndedGate(Vec2 point) {
  const Rule* rule = findRule(Cue::Type::Target);
  if (rule == nullptr) return GuideVerdict::Pass;
  return hitJelly(jellyOf(*rule), point) ? follow(*rule) : refuseWrongTouch();
}

void Tutorial::guidePropGating() const {
  if (!script_.timedPropsFromStep) return;
  for (const PropKind prop : kPropKinds) {
    screen_.battleMenu.item(tag::propButton(prop))
        ->setEnabled(prop == PropKind::Meihuo || step() >= *script_.timedPropsFromStep);
  }
}

void Tutorial::guideButtonGating() {
  const auto isOpen = [this](const Script::Lock& lock) { return step() >= lock.untilStep; };
  for (const Script::Lock& lock : script_.locks) {
    if (MenuItem* button = screen_.battleMenu.item(lock.buttonTag)) button->setEnabled(isOpen(lock));
  }
  // Opened locks are dropped after their button has been enabled once, so later frames leave its
  // state to other code.
  std::erase_if(script_.locks, isOpen);
}

void Tutorial::watchLesson() {
  if (!isTeaching()) return;
  if ((script_.isHopeless && script_.isHopeless()) ||
      std::ranges::any_of(roles_, [this](const Role& role) { return isLost(role); })) {
    guideOverlay_->removeAll();
    script_.step = lastStep_;
    return;
  }
  const Rule* sender = findRule(Cue::Type::Sender);
  const bool isLetGo = sender != nullptr && guideOverlay_->isMarkShown() && !screen_.isChosen(jellyOf(*sender));
  guideOverlay_->divertMark(isLetGo ? std::optional(guideOverlay_->footOf(sender->cue.subject)) : std::nullopt);
}

const Rule* Tutorial::findRule(const std::function<bool(const Cue&)>& fits) const {
  const auto found = std::ranges::find_if(script_.rules, [&](const Rule& rule) {
    return rule.step == step() && fits(rule.cue) && (!rule.cue.condition || rule.cue.condition());
  });
  return found != script_.rules.end() ? &*found : nullptr;
}

const Rule* Tutorial::findRule(Cue::Type type) const {
  return findRule([type](const Cue& cue) { return cue.type == type; });
}

GuideVerdict Tutorial::happen(Cue::Type type, int subject) {
  const Rule* rule = findRule([&](const Cue& cue) { return cue.type == type && cue.subject == subject; });
  return rule != nullptr ? follow(*rule) : GuideVerdict::Pass;
}

// The effect still sees the old step, and a step that it sets itself is overwritten. It must not
// add rules, as that could move the one being followed.
GuideVerdict Tutorial::follow(const Rule& rule) {
  if (rule.effect) rule.effect();
  script_.step = rule.nextStep;
  return rule.verdict;
}

GuideVerdict Tutorial::refuseWrongTouch() const {
  screen_.services.console.print("         ___非法点击");
  return GuideVerdict::Refuse;
}

}  // namespace wobble
