// What single lessons allow, refuse and recover from.

#include <gmock/gmock.h>

#include "pupil.h"

namespace wobble {
namespace {

// False without a finger. The place is in screen coordinates, and the finger may be up to 35 units
// off, as it need not rest on the exact centre.
bool pointsAt(Pupil& pupil, Vec2 place) {
  return pupil.finger() && (*pupil.finger() - place).length() < 35;
}

void loseFirstJelly(Pupil& pupil) {
  pupil.battle()->changeSide(pupil.jelly(0), Side::Red);
}

// Sets the status directly, so no ball or charge has to bring the infection and the moment is
// exact.
void infectFirstJelly(Pupil& pupil) {
  pupil.jelly(0).magicStatus = MagicStatus::Infected;
}

TEST(Tutorial, EachLessonOpensWithTheGuiderBesideItsJelly) {
  // The guider's place is an offset from the jelly, the bubble's height is a vertical scale, and a
  // lesson is marked when it opens with a finger on the screen.
  struct Case {
    int level;
    const char* language;
    int jelly;
    Vec2 guider;
    bool facesRight;
    double bubbleHeight;
    bool isMarked;
  };
  // Level 9 comes twice because its bubble is stretched to 0.32 in English but stays at 0.25 in
  // Chinese.
  for (const Case& c : {Case{1, "en", 0, {-220, -120}, false, 0.25, true},
                        {2, "en", 0, {-270, -250}, false, 0.25, false},
                        {5, "en", 0, {-200, -50}, false, 0.25, true},
                        {6, "en", 1, {-450, -150}, false, 0.25, true},
                        {9, "en", 0, {-250, -200}, false, 0.32, false},
                        {9, "zh", 0, {-250, -200}, false, 0.25, false},
                        {11, "en", 0, {-170, -70}, false, 0.25, true},
                        {12, "en", 3, {-340, -80}, false, 0.25, true},
                        {15, "en", 2, {180, -60}, true, 0.25, true},
                        {17, "en", 0, {-300, -60}, false, 0.2, true}}) {
    SCOPED_TRACE(testing::Message() << "level " << c.level << ", " << c.language);
    Pupil pupil(c.level, {.language = c.language});
    pupil.wait(3.5);  // Till the bubble's pop is over and the charm of level 17 has landed.
    // Level 17 goes from step 2 to step 3 by itself during the wait; the others stay until they
    // are touched.
    EXPECT_EQ(pupil.lessonStep(), c.level == 17 ? 3 : 2);
    const Vec2 at = pupil.jelly(c.jelly).place + c.guider;
    const auto& guider = dynamic_cast<const Sprite&>(*pupil.layer().childByTag(tag::kGuider));
    EXPECT_EQ(guider.position(), at);
    EXPECT_EQ(guider.isMirrored(), !c.facesRight);
    // The bubble and its text shift with the side the guider faces. Level 15 faces right, so its
    // bubble is at the jelly plus (180 + 10, -60 + 250) = (190, 190) and its text at the jelly
    // plus (195, 120).
    const Vec2 bubbleAt = at + Vec2{c.facesRight ? 10.0 : 20.0, 250},
               textAt = at + Vec2{c.facesRight ? 15.0 : 20.0, 180};
    const engine::Node& bubble = *pupil.picture("guideBG.png").node;
    EXPECT_EQ(bubble.position(), bubbleAt);
    const Vec2 bubbleScale{0.4, c.bubbleHeight};
    EXPECT_EQ(bubble.scale(), bubbleScale);
    EXPECT_EQ(pupil.layer().childByTag(tag::kBubbleText)->position(), textAt);
    EXPECT_EQ(pupil.finger().has_value(), c.isMarked);
  }

  // Level 3 has no lesson, so it stays at step 1 and none of the guide's nodes is created.
  Pupil plain(3);
  EXPECT_EQ(plain.lessonStep(), 1);
  for (const int tag : {tag::kBubbleText, tag::kGuider, tag::kGuideFinger})
    EXPECT_EQ(plain.layer().childByTag(tag), nullptr) << tag;
}

TEST(FirstLesson, RefusesWrongTouchesAndTakesADragThatEndsOnTheTarget) {
  Pupil pupil(1);
  // The lesson first wants jelly 0, so this tap must leave the step as it is and only write a line
  // to the console.
  pupil.tapJelly(1);
  EXPECT_EQ(pupil.lessonStep(), 2);
  EXPECT_EQ(pupil.consoleLines().back(), "         ___非法点击");

  // Near enough to pick the red jelly, but not on it.
  pupil.drag(pupil.placeOf(0), pupil.placeOf(1) - Vec2{95, 0});
  EXPECT_EQ(pupil.lessonStep(), 4);
  EXPECT_FALSE(pupil.hasSent());
  EXPECT_TRUE(pupil.isChosen(0));
  EXPECT_EQ(pupil.button(tag::kUpgradeButton).enabled, false);

  pupil.drag(pupil.placeOf(0), pupil.placeOf(1));
  EXPECT_EQ(pupil.lessonStep(), 5);
  EXPECT_TRUE(pupil.hasSent());
  // The upgrade button is expected to work only once the jelly's value covers the cost, so the
  // test lets it grow before it chooses the jelly again.
  ASSERT_TRUE(pupil.waitUntil([&] { return pupil.jelly(0).value >= pupil.jelly(0).stats.updateComsume; }));
  pupil.tapJelly(0);
  EXPECT_EQ(pupil.button(tag::kUpgradeButton).enabled, true);
}

TEST(Tutorial, AStrayTouchIsReportedOnlyWhereTheStepAsksForAJellyOrTheUpgrade) {
  struct Case {
    int level, step;
    bool isReported;
  };
  // In both groups the stray tap must leave the step and the chosen senders alone. They differ
  // only in whether the console gets a new line.
  for (const Case& c : {Case{5, 3, true},
                        {9, 6, true},
                        {17, 4, true},
                        {9, 5, false},
                        {11, 3, false},
                        {11, 4, false},
                        {15, 3, false},
                        {17, 2, false}}) {
    SCOPED_TRACE(testing::Message() << "level " << c.level << ", step " << c.step);
    Pupil pupil(c.level);
    ASSERT_TRUE(pupil.followTo(c.step));
    const size_t lines = pupil.consoleLines().size();
    // This has to be a copy: a reference would compare the list with itself after the tap.
    const auto senders = pupil.layer().screen().selectedSenders;
    pupil.tapJelly(1);
    EXPECT_EQ(pupil.lessonStep(), c.step);
    EXPECT_EQ(pupil.layer().screen().selectedSenders, senders);
    EXPECT_EQ(pupil.consoleLines().size() > lines, c.isReported);
  }
}

TEST(Tutorial, ASlowReaderLosesNoLesson) {
  // Each pair gives the step at which the lesson must still be running. For levels 11 and 12 that
  // is 7 and 3, short of the last steps of their courses.
  for (const auto& [level, stepOfLeaving] :
       {std::pair{1, 5}, {2, 7}, {5, 6}, {6, 6}, {9, 7}, {11, 7}, {12, 3}, {15, 7}, {17, 5}}) {
    SCOPED_TRACE(level);
    Pupil pupil(level);
    // With followTo's own 1.3 seconds this makes 7.3 seconds before each tap, while the battle
    // runs on.
    EXPECT_TRUE(pupil.followTo(stepOfLeaving, [&] { pupil.wait(6); }));
    EXPECT_TRUE(pupil.isBattleOn() && pupil.shows("guider.png")) << "the lesson was given up";
  }
}

TEST(Tutorial, AnUpgradeTapDoesWhatItsStepAllows) {
  struct Case {
    int level, step, levelsGained;
    bool staysChosen;
  };
  // Levels 2 and 5 accept the upgrade, but only level 2 lets go of the jelly afterwards. Levels 6
  // and 9 refuse it and keep the jelly chosen.
  for (const Case& c : {Case{2, 4, 1, false}, {5, 3, 1, true}, {6, 3, 0, true}, {9, 4, 0, true}}) {
    SCOPED_TRACE(c.level);
    Pupil pupil(c.level);
    ASSERT_TRUE(pupil.followTo(c.step));
    const int levelBefore = pupil.jelly(0).level;
    pupil.tapButton(tag::kUpgradeButton);
    pupil.wait(1);
    EXPECT_EQ(pupil.jelly(0).level - levelBefore, c.levelsGained);
    EXPECT_EQ(pupil.isChosen(0), c.staysChosen);
  }
}

TEST(Tutorial, TheFingerLeadsBackToASenderThatWasLetGo) {
  struct Case {
    int level, step, button;
  };
  // In each case the button takes the choice away from jelly 0 in the middle of a step that needs
  // it as the sender.
  for (const Case& c : {Case{11, 3, tag::kSelectAllButton},
                        {11, 3, tag::kUpgradeButton},
                        {11, 6, tag::kSelectAllButton},
                        {15, 3, tag::kSelectAllButton},
                        {2, 4, tag::kUpgradeButton}}) {
    SCOPED_TRACE(testing::Message() << "level " << c.level << ", step " << c.step << ", button " << c.button);
    Pupil pupil(c.level);
    ASSERT_TRUE(pupil.followTo(c.step));
    pupil.wait(1);
    // Noted while the sender is still chosen. The finger must leave this place for jelly 0 and
    // come back once jelly 0 is chosen again.
    const Vec2 wanted = pupil.finger().value();
    pupil.tapButton(c.button);
    pupil.wait(1);
    EXPECT_TRUE(pointsAt(pupil, pupil.placeOf(0)));

    pupil.tapJelly(0);
    pupil.wait(1);
    EXPECT_EQ(pupil.layer().screen().soleSender(), 0);
    // Choosing the sender again must not count as sending to it.
    EXPECT_FALSE(pupil.hasSent());
    EXPECT_TRUE(pointsAt(pupil, wanted));
  }
}

TEST(Tutorial, ALessonThatCannotGoOnEndsAndLeavesTheFieldToThePlayer) {
  // The last step is where the lesson lands when it gives up, whichever step it was at. The mishap
  // is a plain function pointer, so the lambdas in the table cannot capture anything.
  struct Case {
    const char* mishap;
    int level, step, lastStep;
    void (*happen)(Pupil&);
  };
  for (const Case& c : std::initializer_list<Case>{
           {"the barrack is taken", 5, 4, 6, loseFirstJelly},
           {"the evolution jelly is taken", 15, 3, 7, loseFirstJelly},
           {"the barrack is infected", 5, 3, 6, infectFirstJelly},
           {"the evolution jelly wastes away", 15, 3, 7,
            [](Pupil& p) {
              infectFirstJelly(p);
              // Infection alone does not end this lesson, as the next test shows. At a value of 4
              // the jelly can no longer pay for its evolution either.
              p.jelly(0).value = 4;
            }},
           {"the freeze is too dear", 11, 3, 888888, [](Pupil& p) { p.jelly(0).value = 19; }},
           {"the charge is dropped", 11, 4, 888888, [](Pupil& p) { p.jelly(0).charge.drop(); }},
           {"the grey jelly is taken", 17, 4, 5, [](Pupil& p) { p.battle()->changeSide(p.jelly(2), Side::Red); }},
           {"the guard does not shoot", 9, 4, 7, [](Pupil& p) {
              // Once jelly 2 is blue it no longer fires at the player's balls. When the last of
              // them has gone, the shot that the lesson waits for cannot come.
              p.battle()->changeSide(p.jelly(2), Side::Blue);
              p.tapJelly(3);
              p.waitUntil([&] { return !p.hasSent(); }, 20);
            }}}) {
    SCOPED_TRACE(c.mishap);
    Pupil pupil(c.level);
    ASSERT_TRUE(pupil.followTo(c.step));
    c.happen(pupil);
    // The lesson notices a mishap while the game steps, not at the moment it happens.
    pupil.step(2);
    EXPECT_EQ(pupil.lessonStep(), c.lastStep);
    // Looks through the whole contents, so a guide picture left beyond the edge of the screen is
    // found too.
    for (const ShownNode& shown : screenContents(pupil.director())) {
      EXPECT_THAT(shown.picture, testing::Not(testing::ContainsRegex("guide|arrow")));
    }
  }
}

TEST(Tutorial, ALessonGoesOnWhileWhatItWaitsForCanStillCome) {
  struct Case {
    const char* mishap;
    int level, step, nextStep;
    void (*happen)(Pupil&);
  };
  for (const Case& c : std::initializer_list<Case>{
           {"a jelly of a later step is taken", 2, 3, 4,
            [](Pupil& p) { p.battle()->changeSide(p.jelly(1), Side::Red); }},
           {"the sender is infected", 6, 3, 4, infectFirstJelly},
           {"the evolution jelly is infected but can pay", 15, 3, 4, infectFirstJelly},
           {"no grey jelly is left", 17, 3, 5, [](Pupil& p) { p.battle()->changeSide(p.jelly(2), Side::Red); }},
           {"the target is touched with no sender chosen", 9, 3, 5, [](Pupil& p) {
              // Leaves no sender chosen and no blue ball in flight, so the touch on jelly 3 cannot
              // send anything. The lesson must still get to step 5.
              p.tapButton(tag::kSelectAllButton);
              p.tapJelly(0);
              p.waitUntil([&] { return !p.hasSent(); }, 20);
              p.tapJelly(3);
            }}}) {
    SCOPED_TRACE(c.mishap);
    Pupil pupil(c.level);
    ASSERT_TRUE(pupil.followTo(c.step));
    c.happen(pupil);
    pupil.step(2);
    EXPECT_TRUE(pupil.finger());
    // The result is not needed: a lesson that gave up would be past this step and satisfy
    // followTo, but it fails the exact comparison below.
    pupil.followTo(c.nextStep);
    EXPECT_EQ(pupil.lessonStep(), c.nextStep);
  }
}

TEST(GuardLesson, AnnouncesSelectAllOnlyToAPlayerWhoHasNotFoundIt) {
  // The early player presses select all while the tip is still up; the other one waits to be told.
  for (const bool isEarly : {false, true}) {
    SCOPED_TRACE(isEarly);
    Pupil pupil(9);
    ASSERT_TRUE(pupil.followTo(4));
    pupil.tapJelly(3);
    ASSERT_TRUE(pupil.waitUntil([&] { return pupil.lessonStep() == 5; }, 20));
    pupil.wait(0.5);
    EXPECT_TRUE(pupil.shows("guideRound_4.png"));
    if (isEarly) pupil.tapButton(tag::kSelectAllButton);
    // Together with the half second above this is 4.1 seconds into the step, when the tips are
    // gone. The finger then shows the next thing to do: the target for the early player, the
    // button for the other.
    pupil.wait(3.6);
    EXPECT_TRUE(pointsAt(pupil, isEarly ? pupil.placeOf(3) : pupil.button(tag::kSelectAllButton).box.centre()));
    EXPECT_EQ(pupil.showsText("select all"), !isEarly);
    for (const char* gone : {"guideRound_4.png", "guidetip_4.png", "arrow.png"})
      EXPECT_FALSE(pupil.shows(gone)) << gone;
  }
}

TEST(FreezeLesson, EndsWithTheGuardFrozenAndDragsFree) {
  Pupil pupil(11);
  ASSERT_TRUE(pupil.followTo(6));
  pupil.step();
  EXPECT_EQ(pupil.button(tag::kStopFreeze).enabled, false);
  // During the lesson a drag must not pick a receiver. After its end, a drag between two other
  // jellies has to send.
  pupil.drag(pupil.placeOf(0), pupil.placeOf(1));
  EXPECT_FALSE(pupil.layer().screen().selectedReceiver);

  ASSERT_TRUE(pupil.followTo(888888));
  EXPECT_EQ(pupil.jelly(2).magicStatus, MagicStatus::Frozen);
  pupil.drag(pupil.placeOf(1), pupil.placeOf(4));
  EXPECT_TRUE(pupil.hasSent());
}

TEST(SkillsLesson, TwoChargeTapsTurnTheTipsAndOnlyTheThirdCharges) {
  Pupil pupil(12);
  pupil.tapJelly(3);
  // Each of the first two taps only takes away the tip on show, and the second tip is there once
  // the first has gone. With no tip left, the third tap starts the charge.
  for (const char* tip : {"guidetip_9_1_en.png", "guidetip_9_2_en.png"}) {
    EXPECT_TRUE(pupil.shows(tip)) << tip;
    pupil.tapButton(tag::kChargeInfect + 3);
    EXPECT_FALSE(pupil.shows(tip)) << tip;
    EXPECT_TRUE(pupil.jelly(3).charge.isIdle());
  }
  pupil.tapButton(tag::kChargeInfect + 3);
  EXPECT_EQ(pupil.jelly(3).charge.gatherstatus, GatherStatus::ChargingInfect);
}

TEST(EvolutionLesson, OffersOnlyTheBarrack) {
  Pupil pupil(15);
  pupil.tapJelly(0);
  // The barrack comes last on purpose: had either earlier button worked, the jelly would have
  // become another kind.
  for (const int button : {tag::kEvolveToMagic, tag::kEvolveToGuard, tag::kEvolveToBarrack}) pupil.tapButton(button);
  pupil.wait(1);
  EXPECT_EQ(pupil.jelly(0).jellyType, Kind::Barrack);
  EXPECT_EQ(pupil.lessonStep(), 4);
}

TEST(CharmLesson, GoesOnAfterThePropBox) {
  TestSetup setup;
  // With none of the player's own, the charm that the lesson lends is the only one.
  setup.record.meihuoCount = 0;
  Pupil pupil(17, setup);
  ASSERT_TRUE(pupil.followTo(4));
  pupil.tapButton(tag::propButton(PropKind::Meihuo));
  pupil.wait(1);
  // The tap on the charm's button has opened a box that pauses the battle, and closing it must let
  // the lesson carry on to its end.
  ASSERT_TRUE(pupil.main().battleState().all_flag_pause);
  pupil.tapPicture("closeBtn.png");
  EXPECT_TRUE(pupil.followTo(5));
  EXPECT_TRUE(pupil.jelly(2).isBlue());
}

TEST(CharmLesson, LendsOneCharmThatIsSpentOrTakenBack) {
  constexpr int kCharm = tag::propButton(PropKind::Meihuo), kSpeedUp = tag::propButton(PropKind::SpeedUp);
  // Both ways end with the player's own two charms: 2 + 1 lent = 3, less the one that is spent or
  // taken back.
  for (const bool isSpent : {true, false}) {
    SCOPED_TRACE(isSpent);
    TestSetup setup;
    setup.record.meihuoCount = 2;
    Pupil pupil(17, setup);
    pupil.tapButton(kCharm);
    EXPECT_EQ(pupil.record().meihuoCount, 2) << "the gift is still falling";
    pupil.wait(3);
    // Read from the save file, so the loan must have been written out and not only counted in
    // memory.
    EXPECT_EQ(pupil.savedRecord().meihuoCount, 3);
    EXPECT_EQ(pupil.button(kSpeedUp).enabled, false);

    if (isSpent) {
      ASSERT_TRUE(pupil.followTo(5));
      EXPECT_TRUE(pupil.jelly(2).isBlue());
      EXPECT_EQ(pupil.button(kSpeedUp).enabled, true);
    }
    // Leaving for the map is when an unspent loan is taken back. A spent one must not be deducted
    // a second time.
    pupil.services().scene.mapEntry(MapEntry::FromBattle);
    pupil.wait(1);
    EXPECT_EQ(pupil.savedRecord().meihuoCount, 2);
    EXPECT_EQ(pupil.savedRecord().meihuoTestCount, 0);
  }
}

}  // namespace
}  // namespace wobble
