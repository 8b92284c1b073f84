#pragma once

#include "battle/tags.h"
#include "battle_screen/selection.h"
#include "battle_screen/tutorial/lessons.h"

namespace wobble {

// Plays the level's lesson, if it has one. The battle screen asks its gates and tells its hooks; without a lesson, and
// after its last step, the gates let everything pass.
class Tutorial {
 public:
  // The battle menu must have all its buttons.
  Tutorial(const BattleScreenState& screen, Selection& selection);

  int step() const { return script_.step; }

  // Points are in the battle layer.
  GuideVerdict guideBeganGate(Vec2 point);
  // True when the move is to be ignored.
  bool guideMovedGate() const { return script_.withoutDrags.contain(step()); }
  bool guideReceiverAllowed(const Jelly& jelly) const;
  GuideVerdict guideEndedGate(Vec2 point);

  // Takes the button's tag, less its jelly's index.
  GuideVerdict guideTapHook(int button) { return happen(Cue::Type::Tap, button); }
  void guideSelectAllHook() { guideTapHook(tag::kSelectAllButton); }
  void guideChargeReadyHook(const Jelly& jelly) { happen(Cue::Type::FreezeReady, jelly.jellyIndex); }
  void guideShotHook() { happen(Cue::Type::Shot); }

  // Each once a frame.
  void guidePropGating() const;
  void guideButtonGating();
  // Sees to it that the player is never locked out: leads back to a sender that was let go, and ends a lost lesson.
  void watchLesson();

 private:
  bool isGuideLevel() const { return guideOverlay_.has_value(); }
  bool isTeaching() const { return isGuideLevel() && step() != lastStep_; }
  bool isCast(const Role& role) const;
  bool isLost(const Role& role) const;
  bool isTouched(const Cue& cue, Vec2 point) const;
  const Jelly& jellyOf(const Rule& rule) const { return screen_.battle.jelly(rule.cue.subject); }

  const Rule* findRule(const std::function<bool(const Cue&)>& fits) const;
  const Rule* findRule(Cue::Type type) const;
  GuideVerdict happen(Cue::Type type, int subject = 0);
  GuideVerdict follow(const Rule& rule);
  GuideVerdict refuseWrongTouch() const;

  const BattleScreenState& screen_;
  Selection& selection_;
  std::optional<GuideOverlay> guideOverlay_;
  std::vector<Role> roles_;
  Script script_;
  int lastStep_ = 0;
};

}  // namespace wobble
