#pragma once

#include <vector>

#include "platform/scene/component.h"

/// Where the action camera's bullet lands on the older targets.
namespace tarvik {

class Qv_Bullet;
struct RayHit;

/// What a hit leaves behind.
struct HitEffects {
  Template ParticleHit;
  Template DecayFX;
  float DecayDuration = 10;  ///< seconds
};

/// One part of a body, on that part's collider. An effect that it lacks is its hitter's.
class Qv_BulletHit : public Component, public HitEffects {
 public:
  enum class HitType { BODY, HEAD, LEG, HAND, DEFAULT };

  HitType hitType = HitType::DEFAULT;
  float damageMultiplier = 1;  ///< for a `CreatureController`
  Event<Qv_BulletHit&, Vec3, Qv_Bullet&> onHit;

  /// Its hitter's object, or none.
  Ref<SceneObject> RootObject() const;
  virtual void OnHit(const RayHit& hit, Qv_Bullet& bullet);
};

/// Turns the hits on the parts below it into effects and damage.
class Qv_HitterMain : public Component, public HitEffects {
  void OnEnable() override;
  void OnDisable() override;
  void OnHit(Qv_BulletHit& part, Vec3 point, Qv_Bullet& bullet);
  void ShowEffects(const Qv_BulletHit& part, Vec3 point, const Qv_Bullet& bullet) const;

  std::vector<Ref<Qv_BulletHit>> hitters;
};

}  // namespace tarvik
