#pragma once

#include <random>
#include <string>
#include <vector>

#include "engine/node.h"
#include "engine/picture_cache.h"

namespace engine {

// Lets small pictures fall from a line, such as snow. It scatters them by itself and leaves the game's dice alone.
class ParticleEmitter : public Node {
 public:
  // A mean, and how far a particle's own value may lie either side of it.
  struct Spread {
    double mean = 0, variance = 0;
  };

  struct Settings {
    std::string picture;
    int total = 100;           // About so many are alive at once.
    double width = 0;          // Of the line, which is centred on the node.
    Spread life;               // Seconds.
    Spread speed;              // Units a second.
    Spread direction{-90, 5};  // Degrees anticlockwise from the right.
    Spread scale{1, 0};
    double gravity = 0;  // Downward, in units a second squared.
    Spread red{1, 0}, green{1, 0}, blue{1, 0};
  };

  ParticleEmitter(Director& director, Settings settings);

 protected:
  void draw(DrawList& list, const Transform& toScreen, double opacity) const override;

 private:
  struct Particle {
    Vec2 position, velocity;
    double secondsLeft, scale;
    Color color;
  };

  double pick(Spread spread);
  void emit();
  void step();

  Settings settings_;
  SpriteFrame frame_;
  std::vector<Particle> particles_;
  std::minstd_rand scatter_;  // NOLINT(cert-msc32-c,cert-msc51-cpp)
  double owed_ = 0;
};

}  // namespace engine
