/*
 * Plays battles inside a test game and checks the boxes laid over them: pause, props, victory and
 * the ways out to the map. A test builds a battle on one of the two fields, taps pictures by file
 * name, lets time pass with wait, and then reads pictures, sounds, battle state or the saved
 * record. Whether a battle is held is judged by comparing two readings of MarchingBattle's
 * progress. Where taps must follow each other at once, the places are looked up beforehand and the
 * pointer is pressed there directly.
 */
#include <fmt/format.h>
#include <gmock/gmock.h>

#include "frame/format.h"
#include "support/test_battle.h"

namespace wobble {
namespace {

using testing::Contains;
using testing::IsSupersetOf;

// The grey jelly is there for the charm, whose button needs somebody to use it on.
const std::vector<Piece> kField{{"j115", {150, 300}, 50}, kIdleEnemy, {"j611", {600, 130}, 5}};
// Serves the cases that must end in defeat: the player sends nothing, and the field is left to run
// until the box comes up.
const std::vector<Piece> kLostField{{"j111", {150, 300}, 1}, {"j215", {400, 300}, 100}};

// A battle in which a ball is on its way.
class MarchingBattle : public TestBattle {
 public:
  MarchingBattle() : TestBattle({.field = kField}) {
    send(0, 1);
    wait(1);
  }

  // Pairs the first ball's x with the battle's duration, so two equal readings mean that neither
  // has moved. It needs a ball under way, which the constructor sees to.
  auto progress() { return std::tuple(rules().all_BallArray.at(0)->position().x, state().all_duration); }
};

void pause(TestGame& game) {
  game.tapPicture("pauseBtn.png");
  game.wait(1.6);
}

// ASSERT_TRUE returns from this helper alone. If no box comes within the limit of 120, the failure
// is recorded and the calling test still goes on.
void awaitBox(TestBattle& game) {
  ASSERT_TRUE(game.waitUntil([&] { return game.shows("menghui.png"); }, 120));
}

TEST(PauseBox, HoldsTheBattleThroughACancelledQuestionAndResumesItWhereItStood) {
  MarchingBattle game;
  game.tapPicture("pauseBtn.png");
  // Read straight after the tap, before any wait, so the comparison further down also covers the
  // time the box takes to open and both cancelled questions.
  const auto held = game.progress();
  game.wait(1.6);
  EXPECT_FALSE(game.shows("prop_speed.png"));
  for (const char* question : {"mainBtn_en.png", "replay_en.png"}) {
    game.tapPicture(question);
    game.wait(0.6);
    game.tapPicture("closeBtn.png");
    game.tapPicture("confirm_other.png");  // Too late: the question is on its way out.
    game.wait(0.5);
    ASSERT_EQ(game.scene(), SceneKind::Battle);
    // One picture is left because the question has taken its own away while the pause box keeps
    // its own.
    EXPECT_EQ(game.pictures("menghui.png").size(), 1);
  }
  EXPECT_EQ(game.progress(), held);

  game.tapPicture("closeBtn.png");
  game.wait(1);
  // Both parts are compared with the reading from the pause, so a battle that started afresh or
  // stayed still would fail here.
  EXPECT_GT(std::get<0>(game.progress()), std::get<0>(held));
  EXPECT_GT(std::get<1>(game.progress()), std::get<1>(held));
  EXPECT_TRUE(game.shows("prop_speed.png"));
  EXPECT_FALSE(game.shows("menghui.png"));
}

TEST(PauseBox, LightsTheStarsThatTheBattleHoldsSoFar) {
  struct Case {
    int duration, stars;
    size_t lit;
  };
  // The time limit itself still counts as in time: with a passTime of 45, a duration of 45 lights
  // one star and 46 lights none. A star already won adds one more, so 45 with one star lights two.
  for (const Case& c : {Case{45, 0, 1}, {46, 0, 0}, {45, 1, 2}}) {
    TestBattle game({.field = kField, .rules = {.passTime = 45}});
    game.state().all_duration = c.duration;
    game.state().all_starCount = c.stars;
    pause(game);
    EXPECT_EQ(game.pictures("vStart.png").size(), c.lit);
    // The goal is shown, not the time played: the case with a duration of 46 must show 00:45 too.
    EXPECT_THAT(game.texts(), Contains("00:45"));
  }
}

// Each switch clicks before it acts, so the sound clicks as it goes off and not as it comes back.
TEST(PauseBox, ItsSwitchesActAtOnceAndAreSaved) {
  TestBattle game({.field = kField});
  game.wait(1);
  pause(game);
  EXPECT_EQ(game.audio().audibleTrack(), "res/ef/music_comgame.mp3");
  // The result is dropped on purpose. This takes away the sounds gathered so far, so that the
  // exact list below holds just what the four switch taps cause.
  game.sounds();
  for (const char* channel : {"pauseMusic.png", "pauseMusicEf.png"}) game.tapPicture(channel);
  EXPECT_EQ(game.audio().audibleTrack(), "");
  EXPECT_EQ(game.pictures("pauseForbidden.png").size(), 2);
  EXPECT_FALSE(game.savedRecord().music || game.savedRecord().sound);

  // Effects come back before the music, so the tap on the music switch can be heard again.
  for (const char* channel : {"pauseMusicEf.png", "pauseMusic.png"}) game.tapPicture(channel);
  // Three clicks for four taps: music off clicks, effects off still clicks, effects on is silent,
  // and music on clicks and then starts its track.
  EXPECT_THAT(game.sounds(), testing::ElementsAre("Buttons.mp3", "Buttons.mp3", "Buttons.mp3", "music_comgame.mp3"));
  EXPECT_EQ(game.audio().audibleTrack(), "res/ef/music_comgame.mp3");
  EXPECT_FALSE(game.shows("pauseForbidden.png"));
  EXPECT_TRUE(game.savedRecord().music && game.savedRecord().sound);
  EXPECT_TRUE(game.state().all_flag_pause);
}

TEST(PauseBox, SpeaksEveryLanguageAndOnlyChineseHasOwnWordsForTheReplay) {
  struct Case {
    std::string language;
    const char* timeGoal;
    const char* replayTitle;
  };
  for (const Case& c : {Case{"en", "{}", "exitConfirm_en.png"},
                        {"zh", "在{}内胜利", "replayConfirm.png"},
                        {"ko", "{}내 승리", "exitConfirm_ko.png"},
                        {"ja", "{}以内に勝つ", "exitConfirm_ja.png"}}) {
    SCOPED_TRACE(c.language);
    TestGame game{{.language = c.language}};
    game.enterLevel(3);
    pause(game);
    const std::string time = util::formatTime(game.services().playingLevel().passTime);
    // The pattern differs from case to case, so fmt cannot check it at compile time and needs
    // fmt::runtime. The time goes through the same formatTime for each language, leaving just the
    // words around it to differ.
    EXPECT_THAT(game.texts(), Contains(fmt::format(fmt::runtime(c.timeGoal), time)));
    game.tapPicture("replay_" + c.language + ".png");
    EXPECT_TRUE(game.shows(c.replayTitle));
    const bool ownWords = c.language == "zh";
    EXPECT_THAT(game.texts(), Contains(ownWords ? "真的要重玩吗？" : game.services().TURN_Language("真的要退出吗？")));
    EXPECT_THAT(game.warnings(), testing::IsEmpty());
  }
}

TEST(PropBox, HoldsTheBattleAndADoubleTapGrantsOnce) {
  const std::array kButtons{"prop_speed.png", "prop_stre.png", "prop_defense.png", "prop_gold.png"};
  for (const PropKind prop : kPropKinds) {
    SCOPED_TRACE(propName(prop));
    MarchingBattle game;
    // The prop's enum value is the index, so kButtons must keep the order of PropKind.
    game.tapPicture(kButtons.at(static_cast<size_t>(prop)));
    const auto held = game.progress();
    game.wait(2);
    EXPECT_EQ(game.picture("menghui.png").node->opacity(), 1);
    EXPECT_TRUE(game.shows(propName(prop) + "_en.png"));
    game.tapPicture("ok_en.png");
    game.tapPicture("ok_en.png");
    EXPECT_EQ(game.progress(), held);

    game.wait(1.6);
    EXPECT_NE(game.progress(), held);
    // One grant is 2 of the prop and 200 gold. Had the second tap counted as well, both figures
    // would be higher.
    EXPECT_EQ(game.savedRecord().stock(prop), 2);
    EXPECT_EQ(game.savedRecord().goldCount, all_initGold + 200);
  }
}

TEST(PropBox, AQuickCloseGrantsNothingAndLeavesThePropButtonsAtFullSize) {
  TestBattle game({.field = kField});
  game.tapPicture("prop_speed.png");
  game.wait(0.1);
  // The box is still opening after 0.1, so the button is pressed at the place where it stands at
  // that moment.
  const Vec2 close = game.picture("closeBtn.png").box.centre();
  game.pointer().down(close);
  game.pointer().up(close);
  game.wait(0.5);
  EXPECT_FALSE(game.state().all_flag_pause);
  EXPECT_EQ(game.record().speedUpCount, 0);
  EXPECT_EQ(game.button(1).node->scale(), (Vec2{1, 1}));
}

TEST(VictoryBox, ShowsTheFiguresAndDropsTheStarsBeforeItsButtonsCanBeHit) {
  TestBattle game({.field = kField, .rules = {.passTime = 100, .reward = {.tili = 7, .jinbi = 40, .meihuo = 1}}});
  game.send(0, 1);
  // The fraction is cut off and not rounded: 12.8 has to appear as x12 below, not as x13.
  game.state().all_updateConsume = 12.8;
  awaitBox(game);
  EXPECT_THAT(game.sounds(), Contains("Victory.mp3"));
  EXPECT_FALSE(game.shows("finishTask_en.png"));
  EXPECT_FALSE(game.shows("vStart.png")) << "the stars wait unseen";
  game.wait(2.2);
  // The read above has already taken Victory.mp3, so the exact list can demand two star sounds and
  // nothing else.
  EXPECT_THAT(game.sounds(), testing::ElementsAre("Stars.mp3", "Stars.mp3"));
  EXPECT_EQ(game.pictures("vStart.png").size(), 2);
  EXPECT_TRUE(game.shows("finishTask_en.png"));
  EXPECT_THAT(game.texts(), IsSupersetOf({"x12", "x7", "x40"}));
  EXPECT_FALSE(game.shows("qiandaoMeiHuo.png")) << "there is room for two rewards";

  game.tapPicture("nextLevel_en.png");
  game.wait(0.1);
  EXPECT_EQ(game.scene(), SceneKind::Battle);
}

// The later taps fall in the same step as the first, also on the buttons of a box beneath the one that leads out.
TEST(BattleBoxes, OnlyTheFirstOfSeveralQuickWaysOutActs) {
  // The opening buttons are tapped one by one with a wait after each, while the others are all
  // pressed in one go. The first of those decides the outcome: from level 19, nextLevel leads to
  // 20 with its preview, but closeBtn pressed before nextLevel stays at 19 without one.
  struct Case {
    bool wins;
    std::vector<const char*> opening, buttons;
    int levelAfter;
    bool previews;
  };
  for (const Case& c :
       {Case{true, {}, {"nextLevel_en.png", "nextLevel_en.png", "replay_en.png", "closeBtn.png"}, 20, true},
        {true, {}, {"closeBtn.png", "nextLevel_en.png"}, 19, false},
        {false, {}, {"replay_en.png", "mainBtn_en.png", "replay_en.png"}, 19, true},
        {false,
         {"pauseBtn.png", "replay_en.png"},
         {"confirm_other.png", "confirm_other.png", "closeBtn.png"},
         19,
         true},
        {false,
         {"pauseBtn.png", "mainBtn_en.png"},
         {"confirm_other.png", "replay_en.png", "closeBtn.png"},
         19,
         false}}) {
    SCOPED_TRACE(c.buttons.front());
    const bool pauses = !c.opening.empty();
    TestBattle game(
        {.field = c.wins || pauses ? kField : kLostField, .record = {.current_level = 19, .isBuyLibao = true}});
    if (c.wins) game.send(0, 1);
    if (!pauses) {
      awaitBox(game);
      game.wait(3);
    }
    for (const char* button : c.opening) {
      game.tapPicture(button);
      game.wait(1.6);
    }
    // Places are collected before the first press, since that press may set the pictures moving or
    // remove them. Each match is taken, so closeBtn stands for the button of the question and for
    // that of the pause box beneath.
    std::vector<Vec2> places;
    for (const char* button : c.buttons) {
      for (const ShownNode& shown : game.pictures(button)) places.push_back(shown.box.centre());
    }
    for (const Vec2 place : places) {
      game.pointer().down(place);
      game.pointer().up(place);
    }
    game.wait(3);

    EXPECT_EQ(game.scene(), SceneKind::Map);
    EXPECT_EQ(game.services().handOver.all_playingLevel, c.levelAfter);
    EXPECT_EQ(game.pictures("preViewBG.png").size(), c.previews ? 1 : 0);
    EXPECT_FALSE(game.shows("libao_bg.png"));
    EXPECT_FALSE(game.shows("greenBG.png"));
    EXPECT_TRUE(!game.state().all_flag_Battling || game.state().all_flag_pause) << "the tick would play on";
  }
}

}  // namespace
}  // namespace wobble
