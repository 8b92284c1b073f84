/*
 * Keeps the marks on and round one jelly in step with its state. The constructor makes the lasting
 * ones, and refresh(), run once a frame, shows, hides, creates or removes the others. An empty
 * handle tells that a mark has to be made, so pictures and running actions are not rebuilt in each
 * frame.
 */
#include "battle_screen/jelly_marks.h"

#include "battle/depths.h"
#include "battle/tags.h"
#include "battle_screen/outfit_skin.h"

namespace wobble {
namespace {

struct SkillMarks {
  int barTag, ringTag;
  const char* bar;
  const char* ring;
};
constexpr std::array<SkillMarks, kSkills.size()> kSkillMarks{{
    {tag::kFreezeBar, tag::kFreezeRing, "freezeBar", "freezeBg"},
    {tag::kInfectBar, tag::kInfectRing, "infectionBar", "infectBg"},
    {tag::kControlBar, tag::kControlRing, "controlBar", "meihuoBg"},
}};

constexpr int kInnerRingTag = 1;

// Stands 15 in and 17 up from the lower left corner of the jelly's picture; the star takes the
// lower right one.
Sprite& addUpgradeTip(Node& layer, const Jelly& jelly) {
  return layer.add<Sprite>({.at = jelly.place - jelly.size().centre() + Vec2{15, 17},
                            .depth = depth::kBalls,
                            .tag = tag::kCanUpgradeTip + jelly.jellyIndex,
                            .visible = false},
                           REPATHENTITY + "jelly/canUpdateTips.png");
}

}  // namespace

JellyMarks::JellyMarks(const BattleScreenState& screen, Jelly& jelly)
    : screen_(screen), jelly_(jelly), canUpgradeTip_(addUpgradeTip(screen.layer, jelly)) {
  showClothingSkin();
  if (jelly.haveStar) {
    const Vec2 corner = jelly.place + Vec2{jelly.size().width / 2 - 15, 15 - jelly.size().height / 2};
    jelly.starMarker = screen.layer.add<Sprite>(
        {.at = corner, .depth = depth::kOverJellies, .tag = tag::kStarMarker, .scale = 0.4}, REPATHXG + "vStart.png");
  }
  if (jelly.jellyType == Kind::Guard) screen.battle.showRange(jelly);
  // An evolution jelly gets its bars in advance, since refreshChargeBars() expects them as soon as
  // the kind is Magic.
  if (jelly.jellyType == Kind::Magic || jelly.jellyType == Kind::Evolution) addChargeBars();
}

void JellyMarks::addChargeBars() {
  const std::string folder = REPATHENTITY + "jelly/";
  for (const Skill skill : kSkills) {
    const SkillMarks& marks = rowOf(kSkillMarks, skill);
    const Slider::Pictures pictures{folder + marks.bar + "Bg.png", folder + marks.bar + ".png",
                                    folder + "sliderThumb.png"};
    rowOf(chargeBars_, skill) = screen_.layer.add<Slider>({.at = jelly_.place - Vec2{0, jelly_.size().height / 2 + 5},
                                                           .depth = depth::kBalls,
                                                           .tag = marks.barTag + jelly_.jellyIndex,
                                                           .visible = false},
                                                          pictures, statsOf(skill).gatherTime);
  }
}

void JellyMarks::refresh(std::optional<PropKind> leadingProp) {
  jelly_.redrawGauges();
  refreshUpgradeTip();
  showClothingSkin();
  refreshPropMarker(leadingProp);
  refreshCharmRipples();
  if (jelly_.jellyType == Kind::Magic) {
    refreshChargeBars();
    refreshReadyRing();
  }
}

void JellyMarks::refreshUpgradeTip() {
  const bool canUpgrade = jelly_.isBlue() && jelly_.canLevelUp() && jelly_.value >= jelly_.stats.updateComsume;
  // Tested before the tip is shown, so the sound plays on the change from hidden to visible and
  // not in every frame.
  if (canUpgrade && !canUpgradeTip_.isVisible()) screen_.services.music.soundPrompt01();
  canUpgradeTip_.setVisible(canUpgrade);
}

void JellyMarks::showClothingSkin() {
  const Outfit outfit = screen_.services.infoSours.usingClothingNo;
  if (outfit == Outfit::None || jelly_.isBoss()) return;
  // The skin is made for one kind of jelly, so evolving replaces it.
  if (!skin_ || skinKind_ != jelly_.jellyType) {
    skin_.remove();
    skin_ = addOutfitSkin(jelly_, outfit);
    skinKind_ = jelly_.jellyType;
  }
  // Hidden rather than removed when the jelly is not blue, so it is ready if the jelly comes back.
  skin_->setVisible(jelly_.isBlue());
}

void JellyMarks::refreshPropMarker(std::optional<PropKind> leadingProp) {
  if (!leadingProp || !jelly_.isBlue()) {
    propStatusShow_.remove();
    return;
  }
  if (!propStatusShow_) propStatusShow_ = jelly_.add<Sprite>({.depth = 10, .scale = 0.6});
  // Set again in each frame, so the marker follows a change of the jelly's size or of the leading
  // prop.
  propStatusShow_->setPosition({jelly_.size().width - 10, 10});
  propStatusShow_->setPicture(REPATHXG + rowOf(all_table_Props, *leadingProp).marker);
}

void JellyMarks::refreshCharmRipples() {
  constexpr double kTiny = 0.01;
  const bool wanted = screen_.battle.prop.all_flag_usingMeihuo && jelly_.isGrey();
  double wait = 0;
  // The first ripple starts at once, the second after 0.3, and so on. The wait also grows past
  // ripples that already exist, so a slot keeps its own offset.
  for (Handle<Sprite>& ripple : meihuoStatusShow_) {
    if (!wanted) {
      ripple.remove();
    } else if (!ripple) {
      ripple = screen_.layer.add<Sprite>({.at = jelly_.place, .depth = depth::kOverJellies, .scale = kTiny},
                                         REPATHXG + "meihuoOnJ.png");
      // One round takes 1.1: a short fade in, then growth to 1.4 while fading out, then a jump
      // back to the tiny size.
      ripple->runAction(sequence(
          delay(wait), repeatForever(sequence(fadeIn(0.1), together(scaleTo(1, 1.4), fadeOut(1)), scaleTo(0, kTiny)))));
    }
    wait += 0.3;
  }
}

void JellyMarks::refreshChargeBars() {
  for (const Skill skill : kSkills) {
    Slider& bar = *rowOf(chargeBars_, skill);
    bar.setVisible(jelly_.charge.gatherstatus == charging(skill));
    // The bar fills as the time runs down: a gatherTime of 10 with 3 remaining shows 7.
    if (bar.isVisible()) bar.setValue(statsOf(skill).gatherTime - jelly_.charge.gatherRemainTime);
  }
}

void JellyMarks::refreshReadyRing() {
  // A ring belongs to the status it was made for. Removing it on a change empties the handle, so
  // the code below can put up the ring of another skill in the same frame. The comparison must
  // come before the new status is stored.
  if (ringStatus_ != jelly_.charge.gatherstatus) readyRing_.remove();
  ringStatus_ = jelly_.charge.gatherstatus;
  const std::optional<Skill> skill = jelly_.charge.skill();
  if (readyRing_) {
    Node& inner = *readyRing_->childByTag(kInnerRingTag);
    readyRing_->setRotation(readyRing_->rotation() + 0.5);
    // The inner ring is a child and turns along with the outer one, so -1 on top of +0.5 makes it
    // appear to turn by 0.5 the other way.
    inner.setRotation(inner.rotation() - 1);
  } else if (skill && jelly_.charge.isReady()) {
    const SkillMarks& marks = rowOf(kSkillMarks, *skill);
    readyRing_ = screen_.layer.add<Sprite>(
        {.at = jelly_.place, .depth = depth::kGround, .tag = marks.ringTag + jelly_.jellyIndex},
        REPATHXG + marks.ring + "1.png");
    readyRing_->add<Sprite>({.at = readyRing_->size().centre(), .tag = kInnerRingTag}, REPATHXG + marks.ring + "2.png");
  }
}

}  // namespace wobble
