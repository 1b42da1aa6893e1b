/*
 * Keeps a car's health equal on all clients by letting the owner work out each loss. Damage goes
 * to everyone, but only the owner's OnCarDamage answers it, with a SetVehicleHealth that all
 * apply. Healing skips that step and goes straight to SetVehicleHealth.
 */
#include "vehicles/damage/car_health.h"

#include <algorithm>

#include "online/remote_calls.h"
#include "platform/physics/rigidbody.h"
#include "platform/vehicle/car_controller.h"
#include "vehicles/car/vehicle_manager.h"

namespace tarvik {
namespace {

/// No blow is harder; it keeps a peer's numbers from overflowing.
constexpr int kMostDamage = 1'000'000;

}  // namespace

void CarHealth::OnCreate() {
  currentDamageMultiplier = damageMultiplier;
  Health = maxHealth;
  manager = Object().Get<VehicleManager>();
  view = Object().Get<NetworkView>();
  view->On(Calls::OnCarDamage, this, &CarHealth::OnCarDamage);
  view->On(Calls::SetVehicleHealth, this, &CarHealth::SetVehicleHealth);
  view->On(Calls::SyncHealth, this, &CarHealth::SyncHealth);
  manager->onNewcomer.Add(this, &CarHealth::TellNewcomer);
}

void CarHealth::Damage(int damage, int damager, DamageType type) {
  view->Call(Calls::OnCarDamage, CallTarget::All, damage, damager, type);
}

void CarHealth::OnHealthUp(int amount) {
  view->Call(Calls::SetVehicleHealth, CallTarget::All, amount, -1, DamageType::NoType);
}

void CarHealth::OnCarDamage(int damage, int damager, DamageType type) {
  if (!view->IsMine()) return;
  // The owner's multiplier is the one that counts. At the default 0.45 a blow of 90 takes 40
  // points, the fraction being dropped.
  const int taken = static_cast<int>(currentDamageMultiplier * std::clamp(damage, 0, kMostDamage));
  view->Call(Calls::SetVehicleHealth, CallTarget::All, -taken, damager, type);
}

void CarHealth::SetVehicleHealth(int healthChange, int damager, DamageType /*type*/,
                                 const MessageInfo& info) {
  // Losses count only from the owner, gains from anyone, and nothing revives a dead car.
  if (isDead || (healthChange < 0 && !view->IsFromOwner(info))) return;
  // Limiting the change first keeps the sum from overflowing: with 200 at most, it stays between
  // -200 and 400.
  Health = std::clamp(Health + std::clamp(healthChange, -maxHealth, maxHealth), 0, maxHealth);
  if (Health > 0) return;
  isDead = true;
  if (view->IsMine()) manager->OnLocalDestroyed(damager);
  manager->Vanish();
  manager->Car.controller->KillEngine();
}

void CarHealth::TellNewcomer(RoomPlayerPtr newcomer) {
  if (Health < maxHealth) view->Call(Calls::SyncHealth, newcomer, Health);
}

void CarHealth::SyncHealth(int health, const MessageInfo& info) {
  if (!view->IsFromOwner(info)) return;
  Health = std::clamp(health, 0, maxHealth);
  Object().Get<Rigidbody>()->Sleep();
}

}  // namespace tarvik
