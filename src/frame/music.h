#pragma once

#include <optional>

#include "engine/platform.h"
#include "frame/player_info_management.h"

namespace wobble {

enum class Track { Menu, Battle };

// Every track and sound of the game, behind the player's two switches.
class Music {
 public:
  using EffectId = engine::AudioEngine::EffectId;

  Music(engine::AudioEngine& audio, PlayerInfoManagement& playerInfo) : audio_(audio), playerInfo_(playerInfo) {}

  // A screen that is being built readies its track, paused, and then copies the switches.
  void cueTrack(Track track);
  // It goes on to report its frames, counted from 1, and the track comes in once the screen has settled.
  void resumeOnCue(int frame);
  // Takes both switches from the player record.
  void copySwitches();
  // The buttons of the settings and pause boxes, which save the choice. Switching on starts the track afresh.
  void toggleMusic(Track track);
  void toggleSound();

  void musicEnterGame() { playTrack("music_bground.mp3"); }
  void musicComLev() { playTrack("music_comgame.mp3"); }
  void pauseBackMusic() { audio_.pauseMusic(); }
  void resumeBackMusic() { audio_.resumeMusic(); }
  void stopBackMusic() { audio_.stopMusic(); }

  void soundButtons() { play("Buttons.mp3"); }
  void soundVictory() { play("Victory.mp3"); }
  void soundLose() { play("Lose.mp3"); }
  void soundStars() { play("Stars.mp3"); }
  void soundOutput01() { play("Output01.mp3"); }
  void soundOutput02() { play("Output02.mp3"); }
  void soundOutput03() { play("Output03.mp3"); }
  void soundBeaten() { play("Beaten1.mp3"); }
  void soundCapture() { play("Capture.mp3"); }
  void soundGet() { play("Get.mp3"); }
  void soundAttack() { play("Attack.mp3"); }
  void soundBreak() { play("Break.mp3"); }
  void soundPrompt02() { play("Prompt02.mp3"); }
  void soundConjure() { play("Conjure.mp3"); }
  void soundUp() { play("Up.mp3"); }
  void soundLevel() { play("Level.mp3"); }
  void soundTheskin() { play("Theskin.mp3"); }
  void soundBuyGold() { play("buyGoldGems.mp3"); }
  // Also turns all effects down to half, for the rest of the launch.
  void soundPrompt01();
  // Loops until it is stopped.
  std::optional<EffectId> soundReady();
  void soundStop(EffectId effect) { audio_.stopEffect(effect); }

  // These do nothing while the sound is off.
  void pauseAllEffects();
  void resumeAllEffects();
  void stopAllEffects();

  bool musicFlag = true, soundFlag = true;
  std::optional<EffectId> readyEfID;  // The charge sound, while the battle keeps it going.

 private:
  void restartTrack(Track track);
  void playTrack(const char* file);
  void play(const char* file);

  engine::AudioEngine& audio_;
  PlayerInfoManagement& playerInfo_;
};

}  // namespace wobble
