#pragma once

#include "online/players/team.h"
#include "platform/net/network_view.h"

namespace tarvik {

class VehicleManager;

/// A car's hit points in a room. Anyone may report damage; the owner turns it into a change of
/// health that all apply alike.
class CarHealth : public Component, public IDamageable {
 public:
  using DamageType = Drumo::OnlineAction::DamageType;
  using IDamageable::Damage;

  int maxHealth = 200;
  float damageMultiplier = 0.45f;  ///< the share of a blow that it takes
  float specialDamageMultiplier = 0.7f;

  int Health = 0;

  int MaxHealth() const { return maxHealth; }
  float HealthPart() const { return static_cast<float>(Health) / maxHealth; }

  void Damage(int damage, int damager, DamageType type) override;
  void OnHealthUp(int amount);
  void SetArmor(bool special) {
    currentDamageMultiplier = special ? specialDamageMultiplier : damageMultiplier;
  }
  void ArmorUpgrade(bool upgrade, float up) {
    currentDamageMultiplier = upgrade ? up : specialDamageMultiplier;
  }

 private:
  void OnCreate() override;
  void OnCarDamage(int damage, int damager, DamageType type);
  void SetVehicleHealth(int healthChange, int damager, DamageType type, const MessageInfo& info);
  void SyncHealth(int health, const MessageInfo& info);
  void TellNewcomer(RoomPlayerPtr newcomer);

  Ref<VehicleManager> manager;
  Ref<NetworkView> view;
  float currentDamageMultiplier = 0;
  bool isDead = false;
};

}  // namespace tarvik
