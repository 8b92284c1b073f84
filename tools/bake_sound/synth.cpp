#include "synth.h"

#include <numbers>
#include <random>

namespace bake_sound {
namespace {

using std::numbers::pi;

constexpr double kTimeConstantsToSilence = 8;  // About -70 dB.

// White noise through a band-pass filter whose centre may move.
class NoiseBand {
 public:
  explicit NoiseBand(unsigned seed) : random_(seed) {}

  double next(double frequency, double focus) {
    const double white = 2.0 * static_cast<double>(random_()) / std::mt19937::max() - 1;
    const double tuning = std::tan(pi * std::min(frequency / kSampleRate, 0.45));
    const double band = (band_ + tuning * (white - low_)) / (1 + tuning * (tuning + 1 / focus));
    band_ = 2 * band - band_;
    low_ += 2 * tuning * band;
    return band / std::sqrt(tuning * focus);  // Equally loud wherever and however narrow the band is.
  }

 private:
  std::mt19937 random_;
  double band_ = 0, low_ = 0;
};

// The closed form of the sum of bright^(k-1) sin(k phase) / k, over every k (full) or the odd ones (hollow): a sine at
// brightness 0 that turns into a sawtooth or a square wave towards 1, without their harsh top.
double tone(Wave wave, double phase, double bright) {
  if (bright < 1e-3) return std::sin(phase);
  if (wave == Wave::kHollow) return std::atan(2 * bright * std::sin(phase) / (1 - bright * bright)) / (2 * bright);
  return std::atan(bright * std::sin(phase) / (1 - bright * std::cos(phase))) / bright;
}

double envelope(const Layer& layer, double time, double length) {
  const double rise = time < layer.attack ? (1 - std::cos(pi * time / layer.attack)) / 2 : 1;
  return rise * std::exp(-time / layer.decay - std::max(0.0, time - length) / layer.release);
}

double frequencyAt(const Layer& layer, double pitch, double time) {
  pitch += layer.bend * std::exp(-time / layer.glide) + layer.wobble * std::sin(2 * pi * layer.rate * time);
  return layer.ratio * 440 * std::exp2((pitch - 69) / 12);
}

Samples playLayer(const Layer& layer, double pitch, double length, unsigned seed) {
  const double seconds =
      std::min(kTimeConstantsToSilence * layer.decay, length + kTimeConstantsToSilence * layer.release);
  Samples samples(samplesIn(seconds));
  NoiseBand noise(seed);
  double phase = 0;
  for (size_t i = 0; i < samples.size(); ++i) {
    const double time = static_cast<double>(i) / kSampleRate;
    const double frequency = frequencyAt(layer, pitch, time);
    const double value = layer.wave == Wave::kNoise
                             ? noise.next(frequency, layer.focus)
                             : tone(layer.wave, phase, layer.bright * std::exp(-time / layer.dull));
    samples[i] = Frame{value, value} * envelope(layer, time, length);
    phase += 2 * pi * frequency / kSampleRate;
  }
  return samples;
}

}  // namespace

Samples playNote(const Instrument& instrument, double pitch, double length) {
  Samples note;
  auto seed = static_cast<unsigned>(pitch);
  for (const Layer& layer : instrument) {
    mixInto(note, playLayer(layer, pitch, length, ++seed), samplesIn(layer.delay), panned(layer.pan) * layer.gain);
  }
  return note;
}

}  // namespace bake_sound
