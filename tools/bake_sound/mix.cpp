/*
 * Mixes a Sound down to its finished samples. Each part is played note by note and added twice:
 * dry to the mix, and scaled by its reverb to a send that all parts share, which goes through the
 * room once. Loudness is set after the reverb and the loop's overlap are in, so that it measures
 * what will be heard.
 */
#include "mix.h"

#include <map>
#include <random>
#include <stdexcept>

#include "reverb.h"
#include "synth.h"

namespace bake_sound {
namespace {

constexpr double kLoudnessWindow = 0.1;  // Seconds; about as long as the ear takes to judge a short sound.
constexpr double kHighestPeak = 0.8;     // Leaves room for the encoder's overshoot.
// A peak of 0.004 is about 48 decibels below full scale.
constexpr double kAudibleTail = 0.004;
constexpr double kFadeOutSeconds = 0.03;
constexpr double kUnevenTouch = 0.16;  // No player strikes two notes alike.

// Each pitch and length is synthesised once and then reused, which works because instrument and
// transposition are fixed within a part. The generator starts from its default seed, so the
// touches, between 0.84 and 1, are the same at every bake.
Samples playPart(const Part& part) {
  Samples samples;
  std::map<std::pair<int, double>, Samples> played;
  std::minstd_rand random;
  for (const Note& note : part.notes) {
    Samples& once = played[{note.pitch, note.length}];
    if (once.empty()) once = playNote(part.instrument, note.pitch + part.transpose, note.length);
    const double touch = 1 - kUnevenTouch * static_cast<double>(random()) / std::minstd_rand::max();
    mixInto(samples, once, samplesIn(note.start), panned(part.pan) * (part.gain * note.strength * touch));
  }
  return samples;
}

// What rings on past the end of a loop is heard at its beginning.
Samples wrapAround(const Samples& samples, size_t length) {
  // In a loop of 1000 samples, sample 1050 is added to sample 50. The length divides, so it must
  // not be zero.
  Samples loop(length);
  for (size_t i = 0; i < samples.size(); ++i) loop[i % length] += samples[i];
  return loop;
}

// The root mean square of the loudest window.
double loudestLevel(const Samples& samples) {
  const auto power = [&](size_t i) { return (std::pow(samples[i].left, 2) + std::pow(samples[i].right, 2)) / 2; };
  const size_t window = samplesIn(kLoudnessWindow);
  double energy = 0;
  double most = 0;
  for (size_t i = 0; i < samples.size(); ++i) {
    // Adds the newest sample and takes off the one leaving the window, so a single pass covers
    // every position.
    energy += power(i) - (i >= window ? power(i - window) : 0);
    most = std::max(most, energy);
  }
  // Divides by a full window even if the sound is shorter, so a brief click counts as quieter.
  return std::sqrt(most / static_cast<double>(window));
}

void setLoudness(Samples& samples, double decibels) {
  const double level = loudestLevel(samples);
  if (level == 0) throw std::runtime_error("it is silent");
  // For -20 decibels the target is 0.1; a level of 0.2 then gives a gain of 0.5.
  const double gain = std::pow(10, decibels / 20) / level;
  for (Frame& frame : samples) {
    frame = frame * gain;
    if (frame.peak() > kHighestPeak) throw std::runtime_error("it would clip at this loudness");
  }
}

void trimTail(Samples& samples) {
  while (!samples.empty() && samples.back().peak() < kAudibleTail) samples.pop_back();
  const size_t fade = std::min(samples.size(), samplesIn(kFadeOutSeconds));
  for (size_t i = 0; i < fade; ++i) {
    Frame& frame = samples[samples.size() - 1 - i];
    // The last sample is multiplied by 0, and earlier ones by steadily more, up to nearly 1.
    frame = frame * (static_cast<double>(i) / static_cast<double>(fade));
  }
}

}  // namespace

Samples mixDown(const Sound& sound) {
  Samples mix;
  Samples toRoom;
  for (const Part& part : sound.parts) {
    const Samples played = playPart(part);
    mixInto(mix, played, 0, {1, 1});
    mixInto(toRoom, played, 0, {part.reverb, part.reverb});
  }
  mixInto(mix, reverberate(std::move(toRoom), sound.room), 0, {1, 1});
  if (sound.loops()) mix = wrapAround(mix, samplesIn(sound.loopBars * sound.barSeconds()));
  setLoudness(mix, sound.loudness);
  // A loop keeps its exact length and gets no fade, which would be heard at every repeat.
  if (!sound.loops()) trimTail(mix);
  return mix;
}

}  // namespace bake_sound
