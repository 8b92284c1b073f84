/*
 * Plays tracks and effects only while their switch is on. A new screen calls `cueTrack` and then
 * reports its frames to `resumeOnCue`, which lets the track be heard. The flags here are working
 * copies of the player record's, and the toggles write both and save.
 */
#include "frame/music.h"

#include "frame/res.h"

namespace wobble {
namespace {

constexpr double kHalfVolume = 0.5;
constexpr int kCueFrame = 46;

}  // namespace

void Music::cueTrack(Track track) {
  restartTrack(track);
  pauseBackMusic();
  // Copied last: the track is readied under the previous switches, and the new ones decide in
  // `resumeOnCue` whether it resumes.
  copySwitches();
}

void Music::resumeOnCue(int frame) {
  // An exact match, so a screen that skips this frame number never resumes its track.
  if (frame == kCueFrame && musicFlag) resumeBackMusic();
}

void Music::copySwitches() {
  musicFlag = playerInfo_.infoSours.music;
  soundFlag = playerInfo_.infoSours.sound;
}

void Music::toggleMusic(Track track) {
  // Flipped first, because `playTrack` does nothing while the flag is off.
  musicFlag = !musicFlag;
  if (musicFlag) {
    restartTrack(track);
  } else {
    pauseBackMusic();
  }
  playerInfo_.infoSours.music = musicFlag;
  playerInfo_.saveInfoSep();
}

void Music::toggleSound() {
  soundFlag = !soundFlag;
  playerInfo_.infoSours.sound = soundFlag;
  playerInfo_.saveInfoSep();
}

void Music::soundPrompt01() {
  play("Prompt01.mp3");
  if (soundFlag) audio_.setEffectsVolume(kHalfVolume);
}

std::optional<Music::EffectId> Music::soundReady() {
  if (!soundFlag) return std::nullopt;
  return audio_.playEffect(REPATHEF + "Ready.mp3", /*looping=*/true);
}

void Music::pauseAllEffects() {
  if (soundFlag) audio_.pauseAllEffects();
}

void Music::resumeAllEffects() {
  if (soundFlag) audio_.resumeAllEffects();
}

void Music::stopAllEffects() {
  if (soundFlag) audio_.stopAllEffects();
}

void Music::restartTrack(Track track) {
  // Stops the old track even when the music is off, where `playTrack` would return before doing
  // so.
  stopBackMusic();
  if (track == Track::Menu) {
    musicEnterGame();
  } else {
    musicComLev();
  }
}

void Music::playTrack(const char* file) {
  if (!musicFlag) return;
  audio_.stopMusic();
  audio_.playMusic(REPATHEF + file);
  audio_.setMusicVolume(kHalfVolume);
}

void Music::play(const char* file) {
  if (soundFlag) audio_.playEffect(REPATHEF + file, /*looping=*/false);
}

}  // namespace wobble
