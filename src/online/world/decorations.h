#pragma once

#include <memory>

#include "platform/scene/component.h"

namespace tarvik {

class BoxCollider;
class Material;

// Small things of a level that every client runs for itself.

/// Spins its object and lets it rise and sink about the place where it started.
class zq_FloatingObject : public Component {
 public:
  float degreesPerSecond = 15;
  float amplitude = 0.5f;  ///< metres
  float frequency = 1;     ///< half swings a second

 private:
  void OnStart() override { posOffset = Object().Position(); }
  void OnPhysicsStep() override { physicsTime = Time::Now(); }
  void OnFrame() override;

  Vec3 posOffset = kZero;
  float physicsTime = 0;
};

/// Slides a material's texture sideways.
class zq_TextureOffset : public Component {
 public:
  float Speed = 0.2f;  ///< widths of the texture a second
  std::shared_ptr<Material> Panner;

 private:
  void OnStart() override;
  void OnFrame() override;

  Vec2 Offset{0, 0};
};

/// Marks a deadly box. It does no harm by itself.
class zq_KillZone : public Component {
 public:
  bool InstaKill = true;
  Ref<BoxCollider> m_Collider;
};

}  // namespace tarvik
