#pragma once

#include "hunt/weapons/gun_behaviour.h"

namespace tarvik {

/// A bullet in flight. Rather than wait for a collision it looks ahead each physics step, so it
/// cannot pass through a thin target; the first thing it sees ends it.
class Bullet : public Component {
 public:
  float lifeTime = 60;  ///< seconds
  int damage = 0;       ///< added to the gun's
  float penetrationValue = 1;
  float forwardRayWidth = 30;  ///< metres looked ahead; more than it flies in a step
  LayerMask collisionMask;
  Template groundHitParticle;
  Template hitParticle;

  Ref<GunBehaviour> Owner() const { return owner; }
  void SetOwner(GunBehaviour& gun) { owner = gun; }
  int Damage() const { return damage + (owner ? owner->GetDamage() : 0); }

 private:
  void OnEnable() override;
  void OnPhysicsStep() override;

  Ref<GunBehaviour> owner;
  bool wasHit = false;
};

}  // namespace tarvik
