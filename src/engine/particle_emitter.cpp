/*
 * Moves, ages and draws a cloud of particles in fixed time steps. The constructor hooks `step` up
 * as the node's update; it advances the living particles, drops the expired ones and then calls
 * `emit` for those that are due. `draw` changes nothing and turns what the last step left into one
 * quad per particle.
 */
#include "engine/particle_emitter.h"

#include <algorithm>

#include "engine/director.h"

namespace engine {

ParticleEmitter::ParticleEmitter(Director& director, Settings settings)
    : Node(director), settings_(std::move(settings)), frame_(director.pictures().load(settings_.picture)) {
  setUpdate([this] { step(); });
}

double ParticleEmitter::pick(Spread spread) {
  return spread.mean + spread.variance * std::uniform_real_distribution(-1.0, 1.0)(scatter_);
}

void ParticleEmitter::emit() {
  // A spread can reach past 0 or 1, and a negative or too large double has no defined conversion
  // to a byte, hence the clamp before the cast.
  const auto channel = [this](Spread spread) { return static_cast<uint8_t>(std::clamp(pick(spread), 0.0, 1.0) * 255); };
  const double angle = pick(settings_.direction) * kRadiansPerDegree;
  particles_.push_back({.position = {pick({0, settings_.width / 2}), 0},
                        .velocity = Vec2{std::cos(angle), std::sin(angle)} * pick(settings_.speed),
                        .secondsLeft = pick(settings_.life),
                        .scale = pick(settings_.scale),
                        .color = {channel(settings_.red), channel(settings_.green), channel(settings_.blue)}});
}

void ParticleEmitter::step() {
  for (Particle& particle : particles_) {
    particle.velocity.y -= settings_.gravity * kStepSeconds;
    particle.position = particle.position + particle.velocity * kStepSeconds;
    particle.secondsLeft -= kStepSeconds;
  }
  std::erase_if(particles_, [](const Particle& particle) { return particle.secondsLeft <= 0; });
  // Births at `total` over the mean life balance the deaths. The fraction carries over: 100
  // particles living 5 seconds owe 100 / 5 / 60 = 0.33 a step, so about one appears every third
  // step.
  owed_ += settings_.total / settings_.life.mean * kStepSeconds;
  while (owed_ >= 1) {
    emit();
    owed_ -= 1;
  }
}

void ParticleEmitter::draw(DrawList& list, const Transform& toScreen, double opacity) const {
  if (!frame_.texture) return;
  for (const Particle& particle : particles_) {
    const double scale = particle.scale;
    const Transform placed{{scale, 0}, {0, scale}, particle.position - frame_.part.size().centre() * scale};
    // Fades a particle out over its last second; one that starts with 0.5 seconds is half
    // transparent from the outset.
    const double melting = std::min(1.0, particle.secondsLeft);
    list.emplace_back(DrawQuad{frame_.texture.get(), frame_.part, toScreen * placed, particle.color, opacity * melting,
                               Blend::Alpha});
  }
}

}  // namespace engine
