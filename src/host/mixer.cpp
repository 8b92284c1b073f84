#include "host/mixer.h"

#include <SDL.h>

#include <algorithm>
#include <utility>

namespace wobble {
namespace {

constexpr int kSampleRate = 44100;
constexpr int kBufferSamples = 2048;  // 46 ms. The device wakes for each buffer, also while the game is minimised.
constexpr int kEveryChannel = -1, kAnyChannel = -1, kForever = -1;

int mixerVolume(double volume) {
  return static_cast<int>(std::lround(std::clamp(volume, 0.0, 1.0) * MIX_MAX_VOLUME));
}

// A sound is loaded once, and reported once when that fails.
auto* cached(auto& cache, const std::filesystem::path& file, auto load, engine::Console& console) {
  const auto [entry, isNew] = cache.try_emplace(file);
  if (isNew) {
    entry->second.reset(load(file.c_str()));
    if (!entry->second) console.warn("cannot load the sound " + file.string());
  }
  return entry->second.get();
}

}  // namespace

Mixer::~Mixer() {
  if (!isOpen()) return;
  tracks_.clear();
  effects_.clear();
  Mix_CloseAudio();
  Mix_Quit();
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

bool Mixer::open() {
  if (device_ == Device::Untried) {
    device_ = Mix_OpenAudio(kSampleRate, AUDIO_S16SYS, 2, kBufferSamples) == 0 ? Device::Open : Device::Missing;
    if (isOpen()) Mix_AllocateChannels(kChannels);
  }
  return isOpen();
}

void Mixer::playMusic(const std::string& path) {
  if (!open()) return;
  if (Mix_Music* track = cached(tracks_, files_.locate(path), Mix_LoadMUS, console_)) Mix_PlayMusic(track, kForever);
}

void Mixer::pauseMusic() {
  if (isOpen()) Mix_PauseMusic();
}

void Mixer::resumeMusic() {
  if (isOpen()) Mix_ResumeMusic();
}

void Mixer::stopMusic() {
  if (isOpen()) Mix_HaltMusic();
}

void Mixer::setMusicVolume(double volume) {
  if (open()) Mix_VolumeMusic(mixerVolume(volume));
}

Mixer::EffectId Mixer::playEffect(const std::string& path, bool looping) {
  ++lastEffect_;
  if (Mix_Chunk* sound = open() ? cached(effects_, files_.locate(path), Mix_LoadWAV, console_) : nullptr) {
    const int channel = Mix_PlayChannel(kAnyChannel, sound, looping ? kForever : 0);
    if (channel >= 0) effectOnChannel_.at(channel) = lastEffect_;
  }
  return lastEffect_;
}

void Mixer::stopEffect(EffectId effect) {
  for (int channel = 0; isOpen() && channel < kChannels; ++channel) {
    if (effectOnChannel_.at(channel) == effect) Mix_HaltChannel(channel);
  }
}

void Mixer::pauseAllEffects() {
  if (isOpen()) Mix_Pause(kEveryChannel);
}

void Mixer::resumeAllEffects() {
  if (isOpen()) Mix_Resume(kEveryChannel);
}

void Mixer::stopAllEffects() {
  if (isOpen()) Mix_HaltChannel(kEveryChannel);
}

void Mixer::setEffectsVolume(double volume) {
  if (open()) Mix_Volume(kEveryChannel, mixerVolume(volume));
}

void Mixer::suspend() {
  if (!isOpen()) return;
  musicSuspended_ |= Mix_PlayingMusic() != 0 && Mix_PausedMusic() == 0;
  for (int channel = 0; channel < kChannels; ++channel) {
    if (Mix_Playing(channel) != 0 && Mix_Paused(channel) == 0) suspendedChannels_.push_back(channel);
  }
  pauseMusic();
  pauseAllEffects();
}

void Mixer::wake() {
  if (std::exchange(musicSuspended_, false)) resumeMusic();
  for (const int channel : std::exchange(suspendedChannels_, {})) Mix_Resume(channel);
}

}  // namespace wobble
