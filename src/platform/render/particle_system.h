#pragma once

#include "platform/math/curve.h"
#include "platform/math/random.h"
#include "platform/render/renderer.h"

namespace tarvik {

/// Throws out specks that face the camera, in a cone round its object's forward direction: dust,
/// smoke, sparks, flames, snow. All systems together take two draw calls.
class ParticleSystem : public Renderer {
 public:
  /// Each particle draws its own value from the range.
  struct Range {
    float low = 0, high = low;
  };
  enum class Shape { Puff, Chip };  ///< soft and round, or a hard-edged square

  bool playOnEnable = true;
  bool loops = false;
  float duration = 1;  ///< seconds that it emits for, unless it loops
  int burst = 0;       ///< particles at the start
  float rate = 0;      ///< particles a second
  int maxParticles = 200;

  Vec3 spawnBox = kZero;       ///< metres; the size of the box round the object in which they start
  float coneAngle = 25;        ///< degrees from the axis; 180 for all round
  Range lifetime{1};           ///< seconds
  Range speed{1};              ///< metres a second
  Range size{0.2f};            ///< metres across
  Range spin{0};               ///< degrees a second
  Vec3 acceleration = kZero;   ///< metres a second squared, in the world
  float drag = 0;              ///< per second
  bool followsObject = false;  ///< living particles move with the object

  Shape shape = Shape::Puff;
  bool additive = false;  ///< glows, rather than being lit
  Color color = kWhite;
  Gradient colorOverLife{{0, kWhite}, {1, kWhite.WithAlpha(0)}};
  Curve sizeOverLife{{0, 1}};

  /// Starts emitting from the beginning, with the burst.
  void Play();
  /// Ends the emitting; the particles live on.
  void Stop() { playing = false; }
  void Clear() { particles.clear(); }
  void Emit(int count);
  bool IsPlaying() const { return playing; }
  int Count() const { return static_cast<int>(particles.size()); }

  Bounds WorldBounds() const override;
  void Submit(DrawQueue& queue) override;

 private:
  struct Particle {
    Vec3 position;
    Vec3 velocity;
    float size, angle, spin, lifetime;
    float age = 0;
  };

  void OnCreate() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnLateFrame() override;
  Vec3 PositionOf(const Particle& particle) const;

  std::vector<Particle> particles;
  RandomStream random;
  bool playing = false;
  float elapsed = 0;
  float owed = 0;
};

}  // namespace tarvik
