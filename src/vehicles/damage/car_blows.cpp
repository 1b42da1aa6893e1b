/*
 * Converts collision speed into damage, and attacks on a driven car into pushes. A knock that is
 * hard enough and falls outside the rest period becomes an impact from 0 to 1. A driven car on the
 * other side is damaged first, because the answer decides the damage type that this car then
 * reports to its own CarHealth.
 */
#include "vehicles/damage/car_blows.h"

#include <algorithm>

#include "hunt/player/player_controller.h"
#include "platform/audio/audio.h"
#include "platform/physics/collider.h"
#include "platform/physics/rigidbody.h"
#include "platform/vehicle/car_controller.h"
#include "vehicles/car/vehicle_manager.h"
#include "vehicles/damage/car_health.h"

namespace tarvik {

using Drumo::OnlineAction::DamageType;

namespace {

constexpr float kLandingAllowance = 10;    ///< times the speed that does harm from other sides
constexpr float kRestBetweenBlows = 0.5f;  ///< seconds
constexpr float kShove = 3000;             ///< newtons for each point of damage and each metre

}  // namespace

void zq_VehicleCollision::OnCollisionEnter(const Collision& collision) {
  SceneObject& other = collision.collider->Object();
  if (std::ranges::count(localColliders, collision.collider) || other.tag == "NonDamage") return;
  const float speed = Length(collision.relativeVelocity);
  // A contact normal within about 26 degrees of the car's own up counts as a landing, which by
  // default needs more than 200 metres a second to do harm instead of 20.
  const bool landing = Dot(collision.normal, Object().Up()) > 0.9f;
  if (speed <= minCollisionForceToDamage * (landing ? kLandingAllowance : 1) ||
      Time::Now() <= LastTime)
    return;

  LastTime = Time::Now() + kRestBetweenBlows;
  // With the defaults, 30 metres a second gives an impact of 0.5, and 45 points are reported
  // before CarHealth applies its multiplier.
  const float impact = Clamp01(speed / deathlyImpactForce);
  Audio::PlayAt(collisionAudio, Object().Position(), impact + 0.2f);
  const DamageType type = DamageOtherCar(other, impact) ? DamageType::Car : DamageType::NoType;
  Object().Get<CarHealth>()->Damage(static_cast<int>(impact * maxCollisionDamageSelf), -1, type);
}

bool zq_VehicleCollision::DamageOtherCar(SceneObject& other, float impact) {
  const Ref<VehicleManager> car = other.GetInParents<VehicleManager>();
  if (!car || !car->Player) return false;
  const bool police = std::ranges::any_of(
      localColliders, [](const Collider& own) { return own.Object().tag == "Police"; });
  const float most =
      police && other.tag == "Gang" ? maxCollisionDamageOther : maxCollisionDamageSelf;
  // The blow is credited to the local player only while he drives this car; otherwise the damager
  // is -1.
  const int damager =
      Object().Get<VehicleManager>()->IsHumanPlayerInside() ? Net().LocalPlayer()->actor : -1;
  if (const auto health = car->Object().Get<CarHealth>())
    health->Damage(static_cast<int>(impact * most), damager, DamageType::Car);
  return true;
}

void CarAttackEntity::OnEnable() { car = Object().GetInParents<CarController>(); }

bool CarAttackEntity::IsActive() const { return car && car->HasPlayerControl(); }

void CarAttackEntity::ApplyDamage(int damage, SceneObject& attacker) {
  car->Body().AddForce(Horizontal(car->Body().Position() - attacker.Position()) *
                       (damage * kShove));
}

}  // namespace tarvik
