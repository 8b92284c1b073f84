#include "reverb.h"

#include <array>

namespace bake_sound {
namespace {

// Primes, so that the echoes never pile up on one another.
constexpr std::array<size_t, 12> kPathLengths = {571, 709, 863, 1019, 1201, 1399, 1567, 1777, 1993, 2239, 2477, 2741};
constexpr double kTrebleKept = 0.6;

// One way across the room: it delays the sound, and dulls and weakens it.
class Path {
 public:
  Path(size_t length, double roomSeconds)
      : line_(length), gain_(std::pow(1e-3, static_cast<double>(length) / kSampleRate / roomSeconds)) {}

  double arriving() const { return line_[position_]; }

  void send(double value) {
    dulled_ += kTrebleKept * (value - dulled_);
    line_[position_] = gain_ * dulled_;
    if (++position_ == line_.size()) position_ = 0;
  }

 private:
  std::vector<double> line_;
  double gain_;
  double dulled_ = 0;
  size_t position_ = 0;
};

}  // namespace

// A feedback delay network: what arrives by each path is scattered into all of them, without loss or gain.
Samples reverberate(Samples dry, double seconds) {
  std::vector<Path> paths;
  paths.reserve(kPathLengths.size());
  for (const size_t length : kPathLengths) paths.emplace_back(length, seconds);
  const auto count = static_cast<double>(paths.size());

  dry.resize(dry.size() + samplesIn(seconds));
  for (Frame& frame : dry) {
    double scattered = 0;
    for (const Path& path : paths) scattered += path.arriving() * 2 / count;
    Frame echo;
    for (size_t i = 0; i < paths.size(); ++i) {
      const bool left = i % 2 == 0;
      const double arriving = paths[i].arriving();
      (left ? echo.left : echo.right) += i % 4 < 2 ? arriving : -arriving;
      paths[i].send((left ? frame.left : frame.right) + arriving - scattered);
    }
    frame = echo * (1 / std::sqrt(count));
  }
  return dry;
}

}  // namespace bake_sound
