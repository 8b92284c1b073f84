/*
 * Measures by ear what the sound code does: a test calls the music module or the mixer, then asks
 * for the loudest sample that reaches the output. The listener runs on the audio thread and leaves
 * a peak and a count of buffers in atomics, and the test thread waits on that count before it
 * reads the peak.
 */
#include "host/mixer.h"

#include <SDL.h>
#include <gmock/gmock.h>

#include <atomic>
#include <span>

#include "support/process.h"
#include "support/test_game.h"

namespace wobble {
namespace {

// The game's music module on the real mixer, with an ear on what the mixer hands to the device.
class MixerOutput : public testing::Test {
 protected:
  MixerOutput() {
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    mixer_.setEffectsVolume(1);
    Mix_SetPostMix(hear, this);
  }

  // The loudest sample of the next quarter of a second.
  int loudness() {
    const auto hearBuffers = [this](int count) {
      const int until = buffers_ + count;
      EXPECT_TRUE(eventually([&] { return buffers_ >= until; }));
    };
    // Two buffers pass first, since one may have been mixed before the latest call took effect;
    // only then does the peak start from zero.
    hearBuffers(2);
    peak_ = 0;
    hearBuffers(10);
    return peak_;
  }

  static void hear(void* self, Uint8* bytes, int length) {
    auto& ear = *static_cast<MixerOutput*>(self);
    // The length is in bytes and a sample takes two, so 4096 bytes hold 2048 samples. std::abs
    // works on int here, so -32768 gives 32768 without overflow.
    for (const int16_t sample : std::span(reinterpret_cast<int16_t*>(bytes), length / 2)) {
      if (std::abs(sample) > ear.peak_) ear.peak_ = std::abs(sample);
    }
    ++ear.buffers_;
  }

  static constexpr int kAudible = 100;

  std::atomic<int> peak_ = 0, buffers_ = 0;
  TestGame game_;
  Mixer mixer_{game_.host().files, game_.host().console};
  Music music_{mixer_, game_.services().playerInfo};
};

TEST_F(MixerOutput, HoldsSoundWhileTheSwitchesAreOnAndSilenceWhileTheyAreOff) {
  music_.musicFlag = music_.soundFlag = false;
  music_.musicEnterGame();
  music_.soundVictory();
  EXPECT_EQ(loudness(), 0);

  music_.musicFlag = music_.soundFlag = true;
  music_.musicEnterGame();
  EXPECT_GT(loudness(), kAudible);
  music_.pauseBackMusic();
  EXPECT_EQ(loudness(), 0);
  music_.soundVictory();
  EXPECT_GT(loudness(), kAudible);
  music_.stopAllEffects();
  EXPECT_EQ(loudness(), 0);
  EXPECT_THAT(game_.warnings(), testing::IsEmpty());
}

TEST_F(MixerOutput, AStaleIdStopsNothingAndAWakingMixerResumesOnlyWhatWasHeard) {
  const auto stale = mixer_.playEffect("res/ef/Ready.mp3", true);
  mixer_.stopEffect(stale);
  mixer_.playEffect("res/ef/Ready.mp3", true);
  // The second playback must not be reachable through the id of the first.
  mixer_.stopEffect(stale);
  EXPECT_GT(loudness(), kAudible);

  music_.musicComLev();
  mixer_.suspend();
  EXPECT_EQ(loudness(), 0);
  mixer_.wake();
  // With the effect from above paused, what is still heard can only be the music.
  mixer_.pauseAllEffects();
  EXPECT_GT(loudness(), kAudible);

  mixer_.pauseMusic();
  mixer_.suspend();
  mixer_.wake();
  EXPECT_EQ(loudness(), 0);
}

}  // namespace
}  // namespace wobble
