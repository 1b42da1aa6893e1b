#pragma once

#include "hunt/wildlife/attack_entity.h"

namespace tarvik {

class AudioClip;
class CarController;

/// Turns hard knocks into damage, for this car and for a driven car that it hits.
class zq_VehicleCollision : public Component {
 public:
  float maxCollisionDamageOther = 90;  ///< dealt by a police car to a gang's
  float maxCollisionDamageSelf = 90;
  float minCollisionForceToDamage = 20;  ///< metres a second between the two
  float deathlyImpactForce = 60;         ///< the same, for the full damage
  std::shared_ptr<AudioClip> collisionAudio;
  std::vector<Ref<Collider>> localColliders;

 private:
  void OnCreate() override { LastTime = Time::Now(); }
  void OnCollisionEnter(const Collision& collision) override;
  /// False when there is no driven car on the other side.
  bool DamageOtherCar(SceneObject& other, float impact);

  float LastTime = 0;
};

/// A car as animals see it: they shove it while it is driven, and never damage it.
class CarAttackEntity : public AttackEntity {
 public:
  bool IsActive() const override;
  bool IsDead() const override { return !IsActive(); }
  void ApplyDamage(int damage, SceneObject& attacker) override;
  /// Animals do not eat cars.
  void DestroyEntity() override {}

 private:
  void OnEnable() override;

  Ref<CarController> car;
};

}  // namespace tarvik
