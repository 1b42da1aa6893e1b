/*
 * Moves a system's particles on each late frame and hands them to the draw queue as specks. Play
 * only resets the clock; OnLateFrame then ages and moves the living particles, drops the expired
 * ones and emits new ones, in that order. While followsObject is set, positions and velocities are
 * held in the object's space, otherwise in the world's, and PositionOf turns either into world
 * positions. An elapsed time of exactly zero marks a run whose burst is still due.
 */
#include "platform/render/particle_system.h"

#include <algorithm>
#include <cmath>

#include "platform/render/detail/draw_queue.h"
#include "platform/render/detail/stage.h"

namespace tarvik {

void ParticleSystem::OnCreate() {
  castsShadows = false;
  // A stream of its own, so that effects never change the luck of the hunt.
  random = RandomStream(Stage::Current().NextEffectSeed());
}

void ParticleSystem::OnEnable() {
  Renderer::OnEnable();
  if (playOnEnable) Play();
}

void ParticleSystem::OnDisable() {
  Stop();
  Clear();
  Renderer::OnDisable();
}

void ParticleSystem::Play() {
  if (playing && elapsed == 0) return;
  playing = true;
  elapsed = 0;
  owed = 0;
}

void ParticleSystem::Emit(int count) {
  const auto draw = [this](Range range) { return random.Float(range.low, range.high); };
  for (count = std::min(count, maxParticles - Count()); count > 0; --count) {
    // Drawing the cosine evenly, not the angle, spreads directions evenly over the cap of the
    // sphere. At 25 degrees it lies between about 0.906 and 1.
    const float along = random.Float(std::cos(Radians(coneAngle)), 1);
    const float around = random.Float(0, 2 * kPi);
    const float aside = std::sqrt(std::max(0.f, 1 - along * along));
    Vec3 direction(aside * std::cos(around), aside * std::sin(around), along);
    Vec3 position = spawnBox * Vec3{draw({-0.5f, 0.5f}), draw({-0.5f, 0.5f}), draw({-0.5f, 0.5f})};
    if (!followsObject) {
      position = Object().PointToWorld(position);
      direction = Object().DirectionToWorld(direction);
    }
    // The floor on the lifetime keeps age / lifetime from dividing by zero.
    particles.push_back({position, direction * draw(speed), draw(size), draw({0, 360}), draw(spin),
                         std::max(draw(lifetime), 0.001f)});
  }
}

void ParticleSystem::OnLateFrame() {
  const float delta = Time::Delta();
  if (delta <= 0 || (!playing && particles.empty())) return;
  const Vec3 pull = followsObject ? Object().DirectionToLocal(acceleration) : acceleration;
  for (Particle& particle : particles) {
    particle.age += delta;
    particle.velocity = (particle.velocity + pull * delta) / (1 + drag * delta);
    particle.position += particle.velocity * delta;
    particle.angle += particle.spin * delta;
  }
  std::erase_if(particles,
                [](const Particle& particle) { return particle.age >= particle.lifetime; });

  if (!playing) return;
  // The burst waits until here, when whoever made the effect has also aimed it.
  if (elapsed == 0) Emit(burst);
  // The fraction left over is carried on: at a rate of 30 and steps of 0.05 s, 1.5 are owed, one
  // is emitted and 0.5 stays for the next frame.
  owed += rate * delta;
  Emit(static_cast<int>(owed));
  owed -= std::floor(owed);
  elapsed += delta;
  if (elapsed < duration) return;
  // Back at zero, a looping system bursts again on its next frame.
  elapsed = 0;
  playing = loops;
}

Vec3 ParticleSystem::PositionOf(const Particle& particle) const {
  return followsObject ? Object().PointToWorld(particle.position) : particle.position;
}

Bounds ParticleSystem::WorldBounds() const {
  Bounds bounds;
  for (const Particle& particle : particles) {
    // The full size, not half of it, so that a turned square's corners stay inside.
    const float reach = particle.size * sizeOverLife.Evaluate(particle.age / particle.lifetime);
    bounds.Include(Bounds{PositionOf(particle) - reach, PositionOf(particle) + reach});
  }
  return bounds;
}

void ParticleSystem::Submit(DrawQueue& queue) {
  for (const Particle& particle : particles) {
    const float life = particle.age / particle.lifetime;
    queue.AddSpeck({PositionOf(particle), particle.size * sizeOverLife.Evaluate(life),
                    particle.angle, color * colorOverLife.Evaluate(life), shape == Shape::Puff},
                   additive);
  }
}

}  // namespace tarvik
