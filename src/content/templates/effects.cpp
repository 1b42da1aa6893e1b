/*
 * Makes short bursts and lasting plumes out of particle systems, some of them with a sound, under
 * the root that the caller passes in. The public functions are recipes over two helpers: `Burst`
 * fills in the basic numbers, and `Plume` turns a burst of none into a steady stream. Dust, wounds
 * and sparkles carry an `ObjectLifetime`; the muzzle flash, the plumes and the explosion set no
 * such limit on their object.
 */
#include "content/templates/effects.h"

#include "content/sound/sounds.h"
#include "hunt/utility/scene_helpers.h"
#include "platform/audio/audio_source.h"
#include "platform/render/particle_system.h"

namespace tarvik::Effects {
namespace {

using Range = ParticleSystem::Range;

constexpr Color kSoot = Color::Hex(0x3b3835, 0.75f);
constexpr Color kFlame = Color::Hex(0xff9a2e);

ParticleSystem& Burst(SceneObject& object, int count, Color color, Range size, Range speed,
                      Range lifetime) {
  ParticleSystem& particles = object.Add<ParticleSystem>();
  particles.burst = count;
  particles.color = color;
  particles.size = size;
  particles.speed = speed;
  particles.lifetime = lifetime;
  return particles;
}

ParticleSystem& Plume(SceneObject& root, float rate, Color color, Range size, Range lifetime) {
  // The burst is 0, so that `rate` alone feeds the plume. The pitch of -90 degrees turns the
  // child's forward direction upwards, which makes the cone rise while the root keeps its own
  // rotation.
  ParticleSystem& particles = Burst(root.AddChild("Plume", kZero, Euler(-90, 0, 0)), 0, color, size,
                                    {1.2f, 2.2f}, lifetime);
  particles.loops = true;
  particles.rate = rate;
  particles.coneAngle = 14;
  particles.spawnBox = {0.8f, 0.8f, 0.1f};
  return particles;
}

void Sound(SceneObject& root, Sounds::Path path, float fullWithin) {
  AudioSource& source = root.Add<AudioSource>();
  source.clip = Sounds::Load(path);
  source.positional = source.playOnEnable = true;
  source.minDistance = fullWithin;
}

/// A cloud, with chips that fall out of it.
void Impact(SceneObject& root, Color cloud, Color chips, Sounds::Path sound) {
  ParticleSystem& puffs =
      Burst(root.AddChild("Cloud"), 7, cloud, {0.25f, 0.5f}, {0.6f, 2.4f}, {0.5f, 1});
  puffs.drag = 2.5f;
  // The factors apply to each puff's starting size: one of 0.5 begins at 0.3 and has spread to 1.1
  // when it fades.
  puffs.sizeOverLife = {{0, 0.6f}, {1, 2.2f}};
  ParticleSystem& bits =
      Burst(root.AddChild("Chips"), 10, chips, {0.03f, 0.07f}, {2, 5}, {0.4f, 0.8f});
  bits.shape = ParticleSystem::Shape::Chip;
  bits.coneAngle = 45;
  bits.acceleration = -kUp * 9.8f;
  Sound(root, sound, 15);
  // Longer than the slowest puff, which lives for 1, so that the root isn't removed while
  // particles are still showing.
  root.Add<ObjectLifetime>(1.2f);
}

}  // namespace

void MuzzleFlash(SceneObject& root) {
  ParticleSystem& fire =
      Burst(root.AddChild("Fire"), 9, Color::Hex(0xffc670), {0.1f, 0.24f}, {1, 7}, {0.05f, 0.08f});
  // The flame stays with the muzzle as the gun moves, whereas the smoke below isn't tied to it.
  fire.additive = fire.followsObject = true;
  fire.coneAngle = 14;
  ParticleSystem& smoke = Burst(root.AddChild("Smoke"), 4, kWhite.WithAlpha(0.22f), {0.07f, 0.14f},
                                {0.5f, 2}, {0.3f, 0.6f});
  smoke.drag = 3;
  smoke.sizeOverLife = {{0, 1}, {1, 3}};
}

void Dust(SceneObject& root) {
  Impact(root, Color::Hex(0xcdbb98, 0.7f), Color::Hex(0x5f4c34), Sounds::kImpactGround);
}
void Wound(SceneObject& root) {
  Impact(root, Color::Hex(0xa8372b, 0.6f), Color::Hex(0x7d1f18), Sounds::kImpactFlesh);
}

void Sparkle(SceneObject& root) {
  ParticleSystem& sparks =
      Burst(root, 36, Color::Hex(0xffd977), {0.04f, 0.1f}, {1.5f, 3.5f}, {0.5f, 0.9f});
  sparks.additive = true;
  sparks.coneAngle = 55;
  sparks.drag = 2;
  Sound(root, Sounds::kPickUp, 5);
  root.Add<ObjectLifetime>(1.2f);
}

void Smoke(SceneObject& root) {
  Plume(root, 9, kSoot, {0.5f, 0.8f}, {1.6f, 2.6f}).sizeOverLife = {{0, 0.7f}, {1, 3}};
}

void Flames(SceneObject& root) {
  ParticleSystem& flames = Plume(root, 34, kFlame, {0.5f, 0.9f}, {0.4f, 0.8f});
  flames.additive = true;
  flames.sizeOverLife = {{0, 1}, {1, 0.3f}};
}

void CampFlames(SceneObject& root) {
  ParticleSystem& flames = Plume(root, 40, Color::Hex(0xff7a1e), {0.4f, 0.7f}, {0.35f, 0.7f});
  flames.additive = true;
  flames.spawnBox = {0.4f, 0.4f, 0.1f};
  flames.sizeOverLife = {{0, 1}, {1, 0.2f}};
  Plume(root.AddChild("Smoke", kUp), 4, kGrey.WithAlpha(0.3f), {0.4f, 0.6f}, {2, 3})
      .sizeOverLife = {{0, 0.7f}, {1, 3}};
}

void Explosion(SceneObject& root) {
  SceneObject& heart = root.AddChild("Fire", kUp);
  for (ParticleSystem* part :
       {&Burst(heart, 30, kFlame, {1.5f, 3}, {3, 9}, {0.3f, 0.7f}),
        &Burst(heart.AddChild("Smoke"), 18, kSoot, {1.5f, 3}, {2, 6}, {1.2f, 1.9f})}) {
    part->coneAngle = 180;
    part->drag = 2;
  }
  // Only the fire is additive, since soot this dark would add next to nothing to the picture.
  // `Get` finds the fire because the smoke's system sits on a child of its own.
  heart.Get<ParticleSystem>()->additive = true;
  Sound(root, Sounds::kExplosion, 25);
}

}  // namespace tarvik::Effects
