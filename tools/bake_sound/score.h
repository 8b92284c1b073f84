#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace bake_sound {

enum class Wave { kFull, kHollow, kNoise };

// One oscillator of an instrument. Times are seconds, intervals semitones; docs/sound.md explains each setting.
struct Layer {
  Wave wave = Wave::kFull;
  double ratio = 1, gain = 1, pan = 0;
  double delay = 0, attack = 0.003, decay = 1e9, release = 0.1;
  double bright = 0, dull = 1e9;
  double bend = 0, glide = 0.05;
  double wobble = 0, rate = 5;
  double focus = 1;
};

using Instrument = std::vector<Layer>;

// Start and length are in seconds, the pitch in semitones with middle C at 60.
struct Note {
  double start, length;
  int pitch;
  double strength;
};

// What one instrument plays in a sound, and where it stands in the mix.
struct Part {
  Instrument instrument;
  double gain = 1, pan = 0, reverb = 0.15;
  double step = 0.5, swing = 0, strum = 0, transpose = 0;
  std::vector<Note> notes;
};

// One file to bake: an effect or a track.
struct Sound {
  std::string name;
  double tempo = 60;
  double loudness = -17;
  double room = 0.6;
  double loopBars = 0;
  std::vector<Part> parts;

  bool loops() const { return loopBars > 0; }
  double beatSeconds() const { return 60 / tempo; }
  double barSeconds() const { return 4 * beatSeconds(); }
};

// Reads the sounds of a source file, which may play the shared instruments. A mistake throws, naming file and line.
std::vector<Sound> readScore(const std::filesystem::path& instruments, const std::filesystem::path& file);

}  // namespace bake_sound
