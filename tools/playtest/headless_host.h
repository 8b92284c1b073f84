#pragma once

#include <map>

#include "engine/scheduler.h"
#include "host/desktop_files.h"
#include "host/downloader.h"
#include "host/options.h"
#include "host/path_finder.h"
#include "host/picture_catalogue.h"
#include "host/system_clock.h"
#include "host/typesetter.h"

namespace wobble {

// A clock that moves only with the game's steps.
class SteppedClock : public SystemClock {
 public:
  explicit SteppedClock(int64_t start) : steps_(start * engine::kStepsPerSecond) {}

  int64_t epochSeconds() const override { return steps_ / engine::kStepsPerSecond; }
  void step() { ++steps_; }
  void skip(int64_t seconds) { steps_ += seconds * engine::kStepsPerSecond; }

 private:
  int64_t steps_;
};

// Keeps the lines instead of showing them.
struct RecordingConsole : engine::Console {
  void print(std::string_view line) override { lines.emplace_back(line); }
  void warn(std::string_view line) override {
    print(line);
    warnings.emplace_back(line);
  }

  std::vector<std::string> lines;  // The warnings among them.
  std::vector<std::string> warnings;
};

// Keeps account of what would be heard.
struct RecordingAudio : engine::AudioEngine {
  void playMusic(const std::string& path) override;
  void pauseMusic() override { musicPaused = true; }
  void resumeMusic() override { musicPaused = false; }
  void stopMusic() override { track.clear(); }
  void setMusicVolume(double volume) override { musicVolume = volume; }

  EffectId playEffect(const std::string& path, bool looping) override;
  void stopEffect(EffectId effect) override { loops.erase(effect); }
  void pauseAllEffects() override { effectsPaused = true; }
  void resumeAllEffects() override { effectsPaused = false; }
  void stopAllEffects() override { loops.clear(); }
  void setEffectsVolume(double volume) override { effectsVolume = volume; }

  // Empty while no music is heard.
  std::string audibleTrack() const { return musicPaused ? "" : track; }

  std::vector<std::string> started;  // Tracks and effects, in order.
  std::string track;
  std::map<EffectId, std::string> loops;
  bool musicPaused = false, effectsPaused = false;
  double musicVolume = 1, effectsVolume = 1;
  EffectId lastEffect = 0;
};

// Protected storage that is nobody's keyring.
struct MemorySecrets : engine::SecretStore {
  std::string read() override { return secret; }
  void store(const std::string& text) override { secret = text; }

  std::string secret;
};

// A host without a window, a sound device or a keyring. Files, downloads and paths are the desktop's own.
struct HeadlessHost {
  HeadlessHost(const Options& options, const std::filesystem::path& resources, int64_t startTime);

  // Time passes by one step. That is as long as a download takes, unless its server keeps it waiting.
  void step();

  Options options;
  RecordingConsole console;
  SteppedClock clock;
  DesktopFiles files;
  PictureCatalogue pictures{files, console};
  Typesetter typesetter{options.language, console};
  RecordingAudio audio;
  MemorySecrets secrets;
  Downloader network{files};
  PathFinder pathFinder;
  engine::Platform platform;
};

}  // namespace wobble
