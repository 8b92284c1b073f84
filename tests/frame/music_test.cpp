/*
 * Checks when music and effects reach the audio output, which here records what it is told. The
 * player's switches are part of the saved record, and both starting a track and playing an effect
 * depend on them.
 */
#include <gmock/gmock.h>

#include <set>

#include "support/test_game.h"

namespace wobble {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

TEST(Music, ACuedTrackComesInOnFrame46UnlessThePlayerSwitchedItOff) {
  for (const bool isOn : {true, false}) {
    TestGame game{{.record = {.music = isOn}}};
    Music& music = game.services().music;
    music.cueTrack(Track::Battle);
    for (int frame = 1; frame < 46; ++frame) music.resumeOnCue(frame);
    EXPECT_EQ(game.audio().audibleTrack(), "");
    music.resumeOnCue(46);
    EXPECT_EQ(game.audio().audibleTrack(), isOn ? "res/ef/music_comgame.mp3" : "");
  }
}

TEST(Music, TheSwitchesActAtOnceAndAreSaved) {
  TestGame game;
  Music& music = game.services().music;
  music.musicComLev();
  music.toggleMusic(Track::Menu);
  EXPECT_EQ(game.audio().audibleTrack(), "");
  EXPECT_FALSE(game.savedRecord().music);
  // The caller names the track, since switching the music on must also start one.
  music.toggleMusic(Track::Menu);
  EXPECT_EQ(game.audio().audibleTrack(), "res/ef/music_bground.mp3");
  EXPECT_EQ(game.audio().musicVolume, 0.5);
  EXPECT_TRUE(game.savedRecord().music);
  music.toggleSound();
  EXPECT_FALSE(game.savedRecord().sound);
}

TEST(Music, WithTheSoundOffEffectsAreLeftAloneButALoopCanStillBeStopped) {
  TestGame game;
  Music& music = game.services().music;
  const auto charge = music.soundReady();
  ASSERT_TRUE(charge);
  music.pauseAllEffects();
  EXPECT_THAT(game.sounds(), ElementsAre("Ready.mp3"));

  music.toggleSound();
  music.soundButtons();
  music.soundPrompt01();
  EXPECT_FALSE(music.soundReady());
  // With the sound off neither call gets through: the effects stay paused and the loop stays.
  music.resumeAllEffects();
  music.stopAllEffects();
  EXPECT_THAT(game.sounds(), IsEmpty());
  EXPECT_TRUE(game.audio().effectsPaused);
  EXPECT_EQ(game.audio().loops.size(), 1U);
  EXPECT_EQ(game.audio().effectsVolume, 1);
  // Stopping a single loop ignores the switch; otherwise one begun before the sound went off could
  // not be ended.
  music.soundStop(*charge);
  EXPECT_THAT(game.audio().loops, IsEmpty());

  music.toggleSound();
  music.soundPrompt01();
  EXPECT_EQ(game.audio().effectsVolume, 0.5);
}

TEST(Music, EveryEffectHasAFileOfItsOwn) {
  TestGame game;
  for (const auto sound :
       {&Music::soundButtons, &Music::soundVictory, &Music::soundLose, &Music::soundStars, &Music::soundOutput01,
        &Music::soundOutput02, &Music::soundOutput03, &Music::soundBeaten, &Music::soundCapture, &Music::soundGet,
        &Music::soundAttack, &Music::soundBreak, &Music::soundPrompt01, &Music::soundPrompt02, &Music::soundConjure,
        &Music::soundUp, &Music::soundLevel, &Music::soundTheskin, &Music::soundBuyGold}) {
    (game.services().music.*sound)();
  }
  const std::vector<std::string>& started = game.audio().started;
  // A set drops repeats, so two effects that share a file would bring the size below 19.
  EXPECT_EQ(std::set(started.begin(), started.end()).size(), 19U);
  for (const std::string& file : started) EXPECT_TRUE(game.host().files.exists(file)) << file;
}

}  // namespace
}  // namespace wobble
