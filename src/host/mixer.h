#pragma once

#include <SDL_mixer.h>

#include <array>
#include <map>

#include "engine/platform.h"
#include "host/desktop_files.h"
#include "host/owned.h"

namespace wobble {

// Plays the game's sound. The device is opened for the first sound; without one, everything is quietly skipped.
class Mixer : public engine::AudioEngine {
 public:
  Mixer(const DesktopFiles& files, engine::Console& console) : files_(files), console_(console) {}
  ~Mixer() override;
  Mixer(const Mixer&) = delete;
  Mixer& operator=(const Mixer&) = delete;

  void playMusic(const std::string& path) override;
  void pauseMusic() override;
  void resumeMusic() override;
  void stopMusic() override;
  void setMusicVolume(double volume) override;

  EffectId playEffect(const std::string& path, bool looping) override;
  void stopEffect(EffectId effect) override;
  void pauseAllEffects() override;
  void resumeAllEffects() override;
  void stopAllEffects() override;
  void setEffectsVolume(double volume) override;

  // Silences everything; `wake` carries on with just what could be heard before.
  void suspend();
  void wake();

 private:
  static constexpr int kChannels = 32;
  enum class Device { Untried, Open, Missing };

  bool open();
  bool isOpen() const { return device_ == Device::Open; }

  const DesktopFiles& files_;
  engine::Console& console_;
  Device device_ = Device::Untried;
  std::map<std::string, Owned<Mix_Music, Mix_FreeMusic>> tracks_;
  std::map<std::string, Owned<Mix_Chunk, Mix_FreeChunk>> effects_;
  std::array<EffectId, kChannels> effectOnChannel_{};
  EffectId lastEffect_ = 0;
  bool musicSuspended_ = false;
  std::vector<int> suspendedChannels_;
};

}  // namespace wobble
