// Listens to the baked files through the same mixer as the game does.

#include <SDL.h>
#include <SDL_mixer.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <future>
#include <memory>
#include <span>
#include <string>
#include <vector>

namespace {

constexpr size_t kRate = 44100;

// The left channel; full scale is 1.
using Wave = std::vector<double>;

std::string pathOf(const std::string& name) {
  return std::string(SOUND_FOLDER) + "/" + name + ".mp3";
}

// Samples are interleaved by frame, left before right, so it takes every second one. Dividing by
// 32768 brings 16-bit values into the range from -1 to just below 1: -16384 becomes -0.5.
void appendLeftChannel(Wave& wave, const Uint8* bytes, size_t size) {
  const std::span samples(reinterpret_cast<const Sint16*>(bytes), size / sizeof(Sint16));
  for (size_t i = 0; i < samples.size(); i += 2) wave.push_back(samples[i] / 32768.0);
}

// A lowest value of -0.6 and a highest of 0.4 give 0.6. The wave must not be empty, as minmax
// needs at least one value.
double peakOf(std::span<const double> wave) {
  const auto [lowest, highest] = std::ranges::minmax(wave);
  return std::max(-lowest, highest);
}

// In decibels, for each tenth of a second, every hundredth.
std::vector<double> levelsOf(Wave wave) {
  constexpr size_t kWindow = kRate / 10;
  // Pads a short sound with silence, so that it fills one window and the result is not empty. A
  // sound half as long as the window thus reads about 3 decibels lower.
  wave.resize(std::max(wave.size(), kWindow));
  std::vector<double> levels;
  for (size_t start = 0; start + kWindow <= wave.size(); start += kWindow / 10) {
    double energy = 0;
    for (const double value : std::span(wave).subspan(start, kWindow)) energy += value * value;
    // A steady 0.1 gives -20. A window of pure silence gives minus infinity, which fails the check
    // that a loop does not fall silent.
    levels.push_back(10 * std::log10(energy / kWindow));
  }
  return levels;
}

// The sharpest bend in the wave between two frames: a click is a bend far sharper than those around it.
double sharpestBend(const Wave& wave, size_t from, size_t to) {
  double sharpest = 0;
  // Compares a frame with its two neighbours, so a straight slope gives 0 and the run 0, 0.5, 0
  // gives 1. It reads one frame to either side, so from must be at least 1 and to below the size.
  for (size_t i = from; i < to; ++i) sharpest = std::max(sharpest, std::abs(wave[i - 1] - 2 * wave[i] + wave[i + 1]));
  return sharpest;
}

// Opens the mixer on a device that plays to nowhere, as fast as it can.
class BakedSound : public testing::Test {
 protected:
  using Chunk = std::unique_ptr<Mix_Chunk, decltype(&Mix_FreeChunk)>;
  using Music = std::unique_ptr<Mix_Music, decltype(&Mix_FreeMusic)>;

  void SetUp() override {
    // SDL reads these when its audio starts, so they are set before the device is opened.
    SDL_setenv("SDL_AUDIODRIVER", "disk", 1);
    SDL_setenv("SDL_DISKAUDIOFILE", "/dev/null", 1);
    SDL_setenv("SDL_DISKAUDIODELAY", "0", 1);
    // With 0 for the allowed changes the mixer keeps to 16-bit stereo at kRate, which
    // appendLeftChannel and the seam's arithmetic rely on.
    ASSERT_EQ(Mix_OpenAudioDevice(kRate, AUDIO_S16SYS, 2, 1024, nullptr, 0), 0) << Mix_GetError();
  }

  void TearDown() override {
    Mix_CloseAudio();
    SDL_Quit();
  }

  static Chunk load(const std::string& name) {
    Chunk chunk(Mix_LoadWAV(pathOf(name).c_str()), Mix_FreeChunk);
    if (!chunk) throw std::runtime_error(Mix_GetError());
    return chunk;
  }

  static Wave decode(const std::string& name) {
    const Chunk chunk = load(name);
    Wave wave;
    appendLeftChannel(wave, chunk->abuf, chunk->alen);
    return wave;
  }

  // What the mixer puts out while it loops a file as music or as an effect, from the first buffer with sound in it.
  static Wave recordLoop(const std::string& name, bool asMusic, size_t frames) {
    struct Tape {
      size_t frames;
      Wave wave;
      std::promise<void> full;
    } tape{frames};
    const auto listen = [](void* data, Uint8* bytes, int size) {
      Tape& tape = *static_cast<Tape*>(data);
      const bool waiting = tape.wave.empty() && std::all_of(bytes, bytes + size, std::logical_not{});
      // Skips whole silent buffers before the first sound, and ignores what comes after the wanted
      // length. The second check also keeps the promise from being set twice, which would throw.
      if (waiting || tape.wave.size() >= tape.frames) return;
      appendLeftChannel(tape.wave, bytes, size);
      if (tape.wave.size() >= tape.frames) tape.full.set_value();
    };
    const Music music(asMusic ? Mix_LoadMUS(pathOf(name).c_str()) : nullptr, Mix_FreeMusic);
    const Chunk chunk = asMusic ? Chunk(nullptr, Mix_FreeChunk) : load(name);
    Mix_SetPostMix(listen, &tape);
    const int started = asMusic ? Mix_PlayMusic(music.get(), -1) : Mix_PlayChannel(-1, chunk.get(), -1);
    // A minute without a full tape gives a shorter wave, which the caller has to check for.
    if (started >= 0) tape.full.get_future().wait_for(std::chrono::minutes(1));
    // Takes the listener off before the tape, a local that the callback writes to, is read and
    // goes out of scope.
    Mix_SetPostMix(nullptr, nullptr);
    return tape.wave;
  }
};

TEST_F(BakedSound, EffectsAreShortSoftEdgedEvenlyLoudAndAllDifferent) {
  struct Kind {
    std::vector<std::string> names;
    double longestSeconds, loudness;
  };
  std::vector<Wave> heard;
  for (const Kind& kind : {
           Kind{{"Buttons", "Output01", "Output02", "Output03", "Beaten1", "Attack", "Break"}, 0.45, -21.5},
           Kind{{"Prompt01", "Prompt02", "buyGoldGems"}, 2.2, -20},
           Kind{{"Capture", "Get", "Up", "Level", "Conjure", "Stars", "Theskin"}, 2.2, -17},
           Kind{{"Victory", "Lose"}, 3.5, -16},
       }) {
    for (const std::string& name : kind.names) {
      SCOPED_TRACE(name);
      const Wave wave = decode(name);
      ASSERT_GT(wave.size(), kRate / 20);
      EXPECT_LT(static_cast<double>(wave.size()) / kRate, kind.longestSeconds);
      EXPECT_LT(peakOf(wave), 0.8);
      EXPECT_NEAR(std::ranges::max(levelsOf(wave)), kind.loudness, 2.5);
      EXPECT_LT(std::abs(wave.front()), 0.01) << "starts with a click";
      EXPECT_LT(std::abs(wave.back()), 0.001) << "is cut off";
      EXPECT_GT(peakOf(std::span(wave).first(kRate / 30)), 0.005) << "comes late";
      EXPECT_EQ(std::ranges::count(heard, wave), 0);
      heard.push_back(wave);
    }
  }
}

TEST_F(BakedSound, LoopsAreSteadyAndComeRoundOnTheBeatWithoutAClick) {
  struct Case {
    std::string name;
    bool asMusic;
    double beats, tempo, loudness;
  };
  for (const Case& c : {Case{"music_bground", true, 128, 106, -15}, Case{"music_comgame", true, 160, 126, -16},
                        Case{"Ready", false, 4, 100, -25}}) {
    SCOPED_TRACE(c.name);
    // The frame at which the second round should begin: 4 beats at 100 a minute last 2.4 seconds,
    // which is 105840 frames.
    const auto seam = static_cast<size_t>(std::lround(c.beats * 60 / c.tempo * kRate));
    const Wave wave = recordLoop(c.name, c.asMusic, seam + kRate);
    ASSERT_GE(wave.size(), seam + kRate);

    EXPECT_LT(peakOf(wave), 0.85);
    const auto [quietest, loudest] = std::ranges::minmax(levelsOf(wave));
    EXPECT_NEAR(loudest, c.loudness, 2);
    EXPECT_GT(quietest, loudest - 25) << "falls silent";

    Wave drift(kRate);
    // Sets the first second of the second round against that of the first; a loop that is off by
    // some frames leaves a difference.
    for (size_t i = 0; i < drift.size(); ++i) drift[i] = wave[seam + i] - wave[i];
    EXPECT_LT(peakOf(drift), 0.001) << "the second round does not start where the first ends";
    // The four frames at the seam are left out here, as they are what is measured against their
    // surroundings.
    const double around = std::max(sharpestBend(wave, seam - 200, seam - 2), sharpestBend(wave, seam + 2, seam + 200));
    EXPECT_LT(sharpestBend(wave, seam - 2, seam + 2), 1.5 * around);
  }
}

}  // namespace
