// The nine lessons. Each shows its opening and then lists its rules: {step, cue, verdict, next step} and what is shown.

#include "battle_screen/tutorial/lessons.h"

#include <fmt/format.h>

#include "battle/depths.h"
#include "battle/tags.h"

namespace wobble {
namespace {

using enum GuideVerdict;

// Length in seconds of the short moves that carry the mark from one target to the next.
constexpr double kGlide = 0.3;                            // Seconds.
constexpr double kUp = 0, kLeft = -90, kDownRight = 135;  // Where the arrow points.
constexpr Vec2 kUpAndDown{0, 10}, kSideways{10, 0};       // How it bobs.

// An AnyTouch cue fits a touch at any point, so rules with a narrower touch cue for the same step
// have to be added before it.
Cue anyTouch() {
  return {Cue::Type::AnyTouch};
}
Cue touchOn(int jelly) {
  return {Cue::Type::Touch, jelly};
}
Cue target(int jelly) {
  return {Cue::Type::Target, jelly};
}
// A step that lists this cue keeps waiting when the jelly is touched, and lets
// Tutorial::watchLesson() lead the mark back to the jelly if it is no longer chosen.
Cue sender(int jelly) {
  return {Cue::Type::Sender, jelly};
}
// The condition is asked anew at each look-up of a rule, so it judges the state at the moment of
// the tap and not the one at the start of the lesson.
Cue tapOn(int button, std::function<bool()> condition = {}) {
  return {Cue::Type::Tap, button, std::move(condition)};
}

std::string tipPicture(const GuideOverlay& guide, const char* name) {
  return guide.screen.services.translation.picture(REPATHENTITY + name);
}

void logStep(const GuideOverlay& guide, int step) {
  guide.screen.services.console.print(fmt::format("第{}关第{}步begin", guide.screen.battle.level(), step));
}

// The jelly produces nothing and cannot pay, and no help is on its way to it.
bool staysShortOf(const GuideOverlay& guide, int index, double price) {
  const Jelly& jelly = guide.screen.battle.jelly(index);
  // Only a blue ball bound for this very jelly counts, so red balls and blue ones on their way
  // elsewhere do not keep a step waiting.
  const auto isHelp = [&](const JellyBall* ball) {
    return ball->color == Side::Blue && ball->recieveJellyIndex == index;
  };
  // All three parts have to hold. With a price of 20 and a value of 15 a magic jelly is stuck, but
  // one blue ball bound for it turns the answer to false until that ball is gone. At a value of
  // exactly 20 the price can be paid. A jelly that is neither magic nor infected is never
  // reported, however little it holds.
  return jelly.value < price && (jelly.jellyType == Kind::Magic || jelly.magicStatus == MagicStatus::Infected) &&
         std::ranges::none_of(guide.screen.battle.all_BallArray, isHelp);
}

// The steps run 2, 4, 5; no rule leads to 3. Touching jelly 0 leads to 4. There another touch on
// it fits the sender rule and changes nothing, while a touch on jelly 1, or a drag released there,
// fits the target rule and ends the lesson at 5.
void teachAttack(Script& script, GuideOverlay& guide) {
  guide.open({.prompt = "点击选中蓝色果冻吧", .guider = guide.centreOf(0) + Vec2{-220, -120}});
  guide.popBubble();
  guide.mark(guide.footOf(0));

  script.add({2, touchOn(0), Pass, 4}, [&] {
    guide.faceGuider(GuiderSide::Right);
    guide.moveGuider(0.4, guide.centreOf(1) + Vec2{185, -60});
    guide.say("再点击红色果冻发动进攻！");
    guide.mark(guide.footOf(1));
  });
  // Claim keeps jelly 0 chosen, so the player can begin a drag on it without the touch altering
  // the choice.
  script.add({4, sender(0), Claim});
  script.add({4, target(1), Pass, 5}, [&] {
    guide.hideMark();
    guide.guiderLeaves(2);
  });
  script.withoutDrags = {2, 3};
  // 5 is also the last step, so the upgrade button stays shut for the whole lesson and opens when
  // it ends.
  script.locks = {{tag::kUpgradeButton, 5}};
}

// Two rounds of choosing a sender and then a target: jelly 0 attacks 2, then jelly 1 attacks 3.
// The target rule of the first round leads to a step that waits for the next sender.
void teachTwoAttacks(Script& script, GuideOverlay& guide) {
  guide.open({.prompt = "这次来占领2个红色果冻吧", .guider = guide.centreOf(0) + Vec2{-270, -250}});
  guide.popBubble();

  // The jelly and the prompt are captured by value because the effect runs after this function has
  // returned. Only the guide, which Tutorial owns, can be held by reference.
  const auto leadTo = [&guide](int jelly, const char* prompt) {
    return [&guide, jelly, prompt] {
      guide.say(prompt);
      guide.mark(guide.footOf(jelly));
    };
  };
  // Any touch moves on from the greeting, but Refuse keeps that same touch from also choosing a
  // jelly.
  script.add({2, anyTouch(), Refuse, 3}, leadTo(0, "先选中蓝色果冻"));
  script.add({3, touchOn(0), Pass, 4}, leadTo(2, "再点击红色果冻"));
  script.add({4, sender(0), Pass});
  script.add({4, target(2), Pass, 5}, leadTo(1, "再来一次！果冻可以反复出兵"));
  script.add({5, touchOn(1), Pass, 6}, leadTo(3, "占领所有红色果冻就能获胜！"));
  script.add({6, sender(1), Pass});
  script.add({6, target(3), Pass, 7}, [&] {
    guide.hideMark();
    guide.guiderLeaves(1.5);
  });
  script.withoutDrags = {2, 2};
}

// Steps 3 and 4 wait for the upgrade button, step 5 for the attack. The tap rules of steps 3 and 4
// come in pairs with the conditional one first, as the first that fits decides: at level 4 or
// above a tap leads to 5, below that it leads from 3 to 4 or stays at 4. If the level reads 2, 3
// and 4 at three taps, the step goes 3, 4, 4, 5.
void teachUpgrade(Script& script, GuideOverlay& guide) {
  guide.open(
      {.prompt = "点击果冻可以查看果冻的当前属性", .textWidth = 250, .guider = guide.centreOf(0) + Vec2{-200, -50}});
  guide.popBubble();
  guide.mark(guide.footOf(0));

  // Held by reference, so that the conditions below see the jelly's present level and state. The
  // jelly must therefore stay where it is in memory as long as the script is in use.
  const Jelly& barrack = guide.screen.battle.jelly(0);
  const Vec2 top{(guide.screen.left() + guide.screen.right()) / 2, guide.screen.top()};
  const Vec2 panel{guide.screen.left() + 483, top.y - 33};
  Sprite& smallFrame = guide.addPicture({.at = panel, .depth = depth::kOverMenu, .visible = false},
                                        REPATHENTITY + "guidesmallframe.png");
  smallFrame.setScale({0.9, 0.85});
  smallFrame.runAction(blink(0.5));

  const auto isLastUpgrade = [&] { return barrack.level >= 4; };
  const auto moveTipAside = [&, top] {
    logStep(guide, 3);
    smallFrame.setVisible(false);
    // The plate's help button ends where the picture began, so the picture stops short of the pause button and a
    // smaller arrow fits between the two.
    guide.tipImage->setPosition(top + Vec2{340, -50});
    guide.tipImage->setScale(0.6);
    guide.pointArrow(top + Vec2{162, -50}, kLeft, {6, 0});
    guide.arrow->setScale(0.5);
  };
  const auto leadToAttack = [&] {
    guide.say("要时刻注意自己的兵力，接下来，攻击红色果冻吧");
    guide.sweepMark(1, guide.footOf(0), guide.footOf(1));
  };
  script.add({2, touchOn(0), Pass, 3}, [&, top, panel] {
    guide.say("随着果冻的升级，属性会越来越强，让我们来升级果冻");
    guide.mark(guide.placeOfButton(tag::kUpgradeButton));
    smallFrame.setVisible(true);
    guide.tipImage = guide.addPicture({.at = top + Vec2{70, -150}, .depth = depth::kTip, .scale = 0.7},
                                      tipPicture(guide, "guidetip_1"));
    guide.pointArrow(panel + Vec2{-50, -75}, kUp, kUpAndDown);
  });
  // Copies both lambdas, since the local ones are gone when the tap comes. This rule skips step 4
  // and so has to do the work of both steps: clear the upgrade tip away and point to the attack.
  script.add({3, tapOn(tag::kUpgradeButton, isLastUpgrade), Claim, 5}, [=] {
    moveTipAside();
    leadToAttack();
  });
  script.add({3, tapOn(tag::kUpgradeButton), Claim, 4}, moveTipAside);
  script.add({4, tapOn(tag::kUpgradeButton, isLastUpgrade), Claim, 5}, [&, leadToAttack] {
    logStep(guide, 4);
    leadToAttack();
  });
  script.add({4, tapOn(tag::kUpgradeButton), Claim}, [&] { logStep(guide, 4); });
  // Upgrading remains possible while the attack is awaited, and Claim keeps the tap from changing
  // the choice of senders.
  script.add({5, tapOn(tag::kUpgradeButton), Claim});
  script.add({5, sender(0), Pass});
  script.add({5, target(1), Pass, 6}, [&] {
    guide.hideMark();
    guide.guiderLeaves(1.5);
    for (const auto& tip : {guide.tipImage, guide.arrow})
      tip->runAction(sequence(delay(1.5), guide.guiderExitAction()));
  });
  script.withoutDrags = {2, 3};
  // The rules of steps 3 and 4 name only a button, so Tutorial::isLost() cannot notice there that
  // jelly 0 has changed sides. The test for blue below does that instead.
  script.isHopeless = [&, isLastUpgrade] {
    if (script.step != 3 && script.step != 4) return false;
    if (!barrack.isBlue() || !barrack.canLevelUp()) return true;
    // An infected jelly does not grow, so only the tap that ends the waiting is still of use.
    if (barrack.magicStatus == MagicStatus::Infected && !isLastUpgrade()) return true;
    return staysShortOf(guide, 0, barrack.stats.updateComsume);
  };
}

// Jelly 0 attacks twice: jelly 1 in steps 2 and 3, then jelly 3 in steps 4 and 5. It has to be
// touched again in between, because step 4 waits for a new choice.
void teachGreyJellies(Script& script, GuideOverlay& guide) {
  guide.open({.prompt = "战场上有许多灰色沉睡的果冻，我们要唤醒它成为队友",
              .textWidth = 240,
              .guider = guide.centreOf(1) + Vec2{-450, -150}});
  guide.popBubble();
  guide.mark(guide.footOf(0));

  script.add({2, touchOn(0), Pass, 3}, [&] { guide.glideMark(kGlide, guide.footOf(1)); });
  // Gives no next step, so the lesson stays at 3. The refusal has to be listed, because a button
  // tap that fits no rule passes, unlike a touch.
  script.add({3, tapOn(tag::kUpgradeButton), Refuse});
  script.add({3, sender(0), Pass});
  script.add({3, target(1), Pass, 4}, [&] {
    guide.setPrompt("快去占领灰色果冻，获得更多队友吧");
    guide.glideMark(kGlide, guide.footOf(0));
  });
  script.add({4, touchOn(0), Pass, 5}, [&] { guide.glideMark(kGlide, guide.footOf(3)); });
  script.add({5, sender(0), Pass});
  script.add({5, target(3), Pass, 6}, [&] {
    guide.hideMark();
    guide.guiderLeaves();
  });
  script.withoutDrags = {2, 2};
  // While step 4 waits for jelly 0 to be touched, a drag may pick no receiver but jelly 1.
  script.onlyReceiver = {{4, 4}, 1};
}

// Step 4 is left by an event of the battle and not by the player: the touch on jelly 3 sends the
// attack, and the first shot reported through guideShotHook() leads to 5. Steps 5 and 6 then
// practise the select-all button, followed by a touch on jelly 3.
void teachGuards(Script& script, GuideOverlay& guide) {
  guide.open({.prompt = "看到红色的守卫果冻了吗？它会攻击靠近的蓝色果冻！",
              .textWidth = 260,
              .guider = guide.centreOf(0) + Vec2{-250, -200},
              .bubbleHeight = guide.screen.services.translation.isChinese() ? 0.25 : 0.32});
  guide.popBubble();
  guide.showTip(REPATHENTITY + "guidetip_4.png", guide.centreOf(2) + Vec2{-153, 157});
  guide.pointArrow(guide.centreOf(2) + Vec2{-10, 67}, kDownRight, {-10, -10});

  // Runs four seconds after the shot, when the player may already have tapped the select-all
  // button. The step is then 6 or more and only the tip goes, so that the late prompt does not
  // replace what the later step shows.
  const auto announceSelectAll = [&] {
    guide.removeTip();
    if (script.step > 5) return;
    guide.say("全选按钮已激活，点它能选中所有兵营果冻！");
    guide.mark(guide.placeOfButton(tag::kSelectAllButton));
  };
  for (const int step : {2, 3, 4}) script.add({step, tapOn(tag::kUpgradeButton), Refuse});
  script.add({2, anyTouch(), Refuse, 3}, [&] {
    guide.setPrompt("让我们试着进攻一下吧");
    guide.mark(guide.footOf(0));
  });
  script.add({3, touchOn(0), Pass, 4}, [&] { guide.glideMark(kGlide, guide.footOf(3)); });
  script.add({4, sender(0), Claim});
  // Leaves the step at 4 until a shot is reported. The hidden mark also tells isHopeless below
  // that the attack has been ordered, so nothing else should hide it during this step.
  script.add({4, target(3), Pass}, [&] {
    if (guide.screen.isChosen(guide.screen.battle.jelly(0))) guide.hideMark();  // Or else no attack sets out.
  });
  script.add({4, {Cue::Type::Shot}, Pass, 5}, [&, announceSelectAll] {
    Sprite& roundMarker =
        guide.addPicture({.at = guide.centreOf(2), .depth = depth::kOverMenu}, REPATHENTITY + "guideRound_4.png");
    roundMarker.runAction(blink(0.7));
    roundMarker.runAction(sequence(delay(4), call(announceSelectAll), removeSelf()));
  });
  // This does not block the select-all rule after it: taps on buttons arrive through
  // guideTapHook() and are compared with Tap cues only.
  script.add({5, anyTouch(), Refuse});
  script.add({5, tapOn(tag::kSelectAllButton), Pass, 6}, [&] { guide.mark(guide.footOf(3)); });
  script.add({6, touchOn(3), Pass, 7}, [&] {
    guide.hideMark();
    guide.guiderLeaves();
  });
  script.onlyReceiver = {{2, 3}, 3};
  // The attack is over and has drawn no shot.
  script.isHopeless = [&] {
    const auto isBlue = [](const JellyBall* ball) { return ball->color == Side::Blue; };
    return script.step == 4 && !guide.isMarkShown() && std::ranges::none_of(guide.screen.battle.all_BallArray, isBlue);
  };
}

// Jelly 0 is chosen in step 2 and starts its freeze in step 3. Step 4 waits for the charge to be
// reported ready, steps 5 and 6 aim it at jelly 2, and step 7 leaves the explanation up until the
// next touch.
void teachFreeze(Script& script, GuideOverlay& guide) {
  // The highest step that a rule here leads to, which makes it the last step for Tutorial. It is
  // still below Script::kNever, so the locks set with that value hold even after the lesson has
  // closed.
  constexpr int kClosed = 888888;
  guide.open({.prompt = "你可以用魔法果冻来直接攻击敌人", .guider = guide.centreOf(0) + Vec2{-170, -70}});
  guide.popBubble();
  guide.mark(guide.centreOf(0));

  script.add({2, touchOn(0), Pass, 3}, [&] {
    guide.setPrompt("选择“魔法”果冻的“冰结”技能！");
    guide.showGuider(false);
    guide.glideMark(kGlide, guide.placeOfButton(tag::kChargeFreeze));
  });
  // Has to stand before the AnyTouch rule, which would otherwise catch the touch on jelly 0. While
  // the jelly is chosen the touch is refused; once it has been let go, guideBeganGate() lets the
  // touch through to choose it again.
  script.add({3, sender(0), Refuse});
  script.add({3, anyTouch(), Refuse});
  script.add({3, tapOn(tag::kChargeFreeze), Pass, 4}, [&] {
    guide.showGuider(true);
    // Only the English of this wait runs to three lines; the bubble grows for the longer prompt that follows.
    guide.resizeBubble(240, guide.screen.services.translation.language == Language::English ? 0.3 : 0.25);
    guide.say("冰冻果冻正在研发中");
    // Far enough to the left that the bubble leaves the jelly clear for the tap that follows.
    guide.moveGuider(0.4, guide.centreOf(0) + Vec2{-195, -100});
    guide.hideMark();
  });
  script.add({4, anyTouch(), Refuse});
  script.add({4, {Cue::Type::FreezeReady, 0}, Pass, 5}, [&] {
    guide.resizeBubble(240, guide.screen.services.translation.isChinese() ? 0.25 : 0.35);
    guide.say("完成了，点击红色守卫果冻发动冰冻攻击!");
    guide.mark(guide.centreOf(0));
  });
  script.add({5, touchOn(0), Pass, 6}, [&] { guide.glideMark(kGlide, guide.footOf(2)); });
  script.add({6, sender(0), Claim});
  script.add({6, target(2), Pass, 7}, [&] {
    guide.hideMark();
    guide.guiderLeaves();
    guide.showTip(tipPicture(guide, "guidetip_8"), guide.centreOf(2) + Vec2{270, 0});
    guide.pointArrow(guide.centreOf(2) + Vec2{62, 0}, kLeft, kSideways);
  });
  script.add({7, anyTouch(), Pass, kClosed});
  script.withoutDrags = {3, 3};
  script.onlyReceiver = {{2, 6}, 2};
  for (const int button :
       {tag::kChargeInfect, tag::kChargeControl, tag::kStopFreeze, tag::kStopInfect, tag::kStopControl}) {
    script.locks.push_back({button, Script::kNever});
  }
  // Step 3 is given up when jelly 0 cannot come to afford the skill. Step 4 is given up when its
  // charge is idle, because no other jelly's charge fits the FreezeReady rule.
  script.isHopeless = [&] {
    if (script.step == 3) return staysShortOf(guide, 0, statsOf(Skill::Freeze).cost);
    return script.step == 4 && guide.screen.battle.jelly(0).charge.isIdle();
  };
}

// Shows a skill's button in colour, whether or not the jelly can use it. The price below it stays uncovered.
void copyButton(GuideOverlay& guide, int button, const char* picture, int copyTag) {
  constexpr double kPriceHeight = 19;
  const Size size = guide.screen.battleMenu.item(button)->size();
  // The window sits 19 higher than the button and the picture 19 lower within it, so the picture
  // covers the button exactly while its lowest 19 are clipped. On a button 100 high, the strip
  // from 19 to 100 is shown.
  auto& window = guide.add<Node>(
      {.at = guide.placeOfButton(button) + Vec2{0, kPriceHeight}, .depth = depth::kOverMenu, .tag = copyTag});
  window.setSize(size);
  window.setClipsChildren(true);
  window.add<Sprite>({.at = size.centre() - Vec2{0, kPriceHeight}, .tag = copyTag}, REPATHENTITY + picture);
}

// Nothing has to be cast here: two tips are shown in turn, and touches or taps on the skill
// buttons leaf through them.
void teachOtherSkills(Script& script, GuideOverlay& guide) {
  constexpr int kMagic = 3;
  const Vec2 magic = guide.centreOf(kMagic);
  guide.open({.prompt = "呐，尝试一下魔法果冻的其他技能吧！", .guider = magic + Vec2{-340, -80}});
  guide.popBubble();
  guide.mark(magic);

  // The position is copied because it is a local of this function and the effect runs later.
  script.add({2, touchOn(kMagic), Pass, 3}, [&, magic] {
    guide.hideMark();
    guide.guiderLeaves();
    guide.showTip(tipPicture(guide, "guidetip_9_1"), magic + Vec2{96, -174});
    guide.pointArrow(magic + Vec2{97, -57}, kUp, kUpAndDown);
    // The place is looked up by the full tag, which is the button's tag plus the jelly's index.
    // Cues take the tag without the index.
    copyButton(guide, tag::kChargeInfect + kMagic, "jelly/infectionBtn.png", tag::kInfectCopy);
    copyButton(guide, tag::kChargeControl + kMagic, "jelly/controlBtn.png", tag::kControlCopy);
  });
  // Each of the four cues gets a rule for step 3 and one for step 4, so a touch on the field and a
  // tap on a skill button move the tips on alike.
  for (const Cue& cue :
       {anyTouch(), tapOn(tag::kChargeFreeze), tapOn(tag::kChargeInfect), tapOn(tag::kChargeControl)}) {
    script.add({3, cue, Refuse, 4}, [&, magic] {
      logStep(guide, 3);
      // Low and small enough to leave clear the red jelly above it, the infection button and the tower on the right.
      guide.showTip(tipPicture(guide, "guidetip_9_2"), magic + Vec2{270, 66});
      guide.tipImage->setScale(0.85);
      guide.pointArrow(magic + Vec2{69, 97}, kLeft, kSideways);
    });
    // The touch that closes the last tip also acts on the field, but a tap on a skill button still
    // does nothing, so no skill starts by closing the tip.
    script.add({4, cue, cue.type == Cue::Type::Tap ? Refuse : Pass, 5}, [&] {
      logStep(guide, 4);
      guide.removeTip();
      for (const int copy : {tag::kInfectCopy, tag::kControlCopy}) guide.screen.layer.removeChildByTag(copy);
    });
  }
  script.add({5, anyTouch(), Pass, 6});
  script.withoutDrags = {2, 3};
  script.locks = {{tag::kUpgradeButton, 4}};
}

// One real action, the evolution in step 3, is followed by prompts that any touch moves on. Those
// touches are refused in steps 4 and 5, and the one that ends the lesson at 7 passes.
void teachEvolution(Script& script, GuideOverlay& guide) {
  guide.open({.prompt = "进化果冻来了，点击进化成兵营果冻。",
              .guider = guide.centreOf(2) + Vec2{180, -60},
              .side = GuiderSide::Right});
  guide.mark(guide.centreOf(0));

  script.add({2, touchOn(0), Pass, 3}, [&] { guide.glideMark(kGlide, guide.placeOfButton(tag::kEvolveToBarrack)); });
  // Placed before the AnyTouch rule so that a touch can choose jelly 0 again if it has been let
  // go; the evolution button belongs to the chosen jelly's step.
  script.add({3, sender(0), Refuse});
  script.add({3, anyTouch(), Refuse});
  script.add({3, tapOn(tag::kEvolveToBarrack), Pass, 4}, [&] {
    guide.say("进化果冻还可以进化成守卫和魔法果冻");
    guide.hideMark();
  });
  script.add({4, anyTouch(), Refuse, 5}, [&] { guide.say("根据战局的需要来选择进化吧"); });
  script.add({5, anyTouch(), Refuse, 6}, [&] { guide.say("新手引导完成了，出发吧！"); });
  script.add({6, anyTouch(), Pass, 7}, [&] { guide.guiderLeaves(); });
  script.withoutDrags = {3, 3};
  // Only the barrack button can be used until the evolution has been tapped; the other two open at
  // step 4.
  script.locks = {{tag::kEvolveToMagic, 4}, {tag::kEvolveToGuard, 4}};
  // For a jelly that is not of the magic kind, staysShortOf() can hold only while it is infected,
  // so a healthy one is simply waited for.
  script.isHopeless = [&] { return script.step == 3 && staysShortOf(guide, 0, evolutionCost(Kind::Barrack)); };
}

// The charm is only lent: `meihuoTestCount` has it taken back if the battle is left before it is used.
void dropCharmGift(GuideOverlay& guide, Vec2 button, std::function<void()> landed) {
  // Captures the services themselves and not the guide, as the action needs nothing else. Saving
  // comes last so that both counts are stored together.
  const auto lend = [&services = guide.screen.services] {
    services.infoSours.meihuoTestCount = 1;
    ++services.infoSours.meihuoCount;
    services.saveInfoSep();
  };
  // The charm is lent before `landed` runs, because `landed` opens the step in which the button
  // may be used and the charm has to be counted by then.
  guide.addPicture({.at = {button.x, guide.screen.top()}, .depth = depth::kGuider}, REPATHAN + "qiandaoMeiHuo.png")
      .runAction(sequence(moveTo(2.5, button), delay(0.5), call(lend), call(std::move(landed)), removeSelf()));
}

// No rule leads out of step 2, which refuses touches and the charm button while the gift is
// falling. The callback sets step 3 itself, 2.5 + 0.5 = 3 seconds after the fall begins.
void teachCharm(Script& script, GuideOverlay& guide) {
  constexpr int kCharmButton = tag::propButton(PropKind::Meihuo);
  guide.open(
      {.prompt = "你获得了魅惑,点击使用下道具吧", .guider = guide.centreOf(0) + Vec2{-300, -60}, .bubbleHeight = 0.2});
  guide.showGuider(false);
  dropCharmGift(guide, guide.placeOfButton(kCharmButton), [&] {
    guide.showGuider(true);
    guide.mark(guide.placeOfButton(kCharmButton));
    script.step = 3;
  });

  const auto level_17_step_4 = [&] {
    guide.setPrompt("现在选择一个中立的灰色果冻");
    guide.glideMark(0.4, guide.centreOf(2));
  };
  script.add({2, anyTouch(), Refuse});
  script.add({2, tapOn(kCharmButton), Refuse});
  script.add({3, tapOn(kCharmButton), Pass, 4}, level_17_step_4);
  // A disabled button lets the touch through to the field, so a touch within its bounds counts
  // here just as a tap does.
  script.add({3, {Cue::Type::Inside, kCharmButton}, Pass, 4}, level_17_step_4);
  script.add({4, touchOn(2), Pass, 5}, [&] {
    guide.setPrompt("获得了一个果冻伙伴，继续战斗吧！");
    guide.hideMark();
    guide.guiderLeaves();
  });
  // Until step 5, the last one, guidePropGating() keeps the other props disabled, so that only the
  // charm can be used.
  script.timedPropsFromStep = 5;
}

}  // namespace

// A level without an entry, such as 3, gives nullopt. A role with only an index asks that the
// jelly exists; one with a side or kind asks for those as well at the start. The result is a copy,
// since the table lives only for this call.
std::optional<Lesson> lessonOf(int level) {
  using enum Side;
  const std::vector<Lesson> lessons{
      {1, teachAttack, {{0, Blue}, {1}}},
      {2, teachTwoAttacks, {{0, Blue}, {1, Blue}, {2}, {3}}},
      {5, teachUpgrade, {{0, Blue, Kind::Barrack}, {1}}},
      {6, teachGreyJellies, {{0, Blue}, {1}, {3}}},
      {9, teachGuards, {{0, Blue}, {2}, {3}}},
      {11, teachFreeze, {{0, Blue, Kind::Magic}, {2}}},
      {12, teachOtherSkills, {{3, Blue, Kind::Magic}}},
      {15, teachEvolution, {{0, Blue, Kind::Evolution}, {2}}},
      {17, teachCharm, {{0}, {2, Grey}}},
  };
  const auto found = std::ranges::find(lessons, level, &Lesson::level);
  return found != lessons.end() ? std::optional(*found) : std::nullopt;
}

}  // namespace wobble
