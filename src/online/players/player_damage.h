#pragma once

#include "online/players/player.h"

namespace tarvik {

class AudioClip;
class zq_PlayerUI;
class zq_VehicleUI;

/// Health that every client counts alike, from damage that is announced to all and replayed to
/// newcomers.
class SharedHealth : public NetworkBehaviour, public IDamageable {
 public:
  using DamageType = Drumo::OnlineAction::DamageType;
  using IDamageable::Damage;

  int health = 100;

  int MaxHealth = 0;  ///< what it was created with
  bool IsDead = false;

  /// Nothing happens to one who sits at a wheel.
  void Damage(int damage, int damagerID, DamageType type) override;
  /// Negative damage heals.
  virtual void DoDamage(int damage, DamageType damageType, int damager);
  void Kill(int damager = -1) { DoDamage(health, DamageType::NoType, damager); }

 protected:
  void OnCreate() override;
  virtual void OnDamage() {}
  virtual void OnDeath(bool byCar, int damager) = 0;

 private:
  void RpcDoDamage(int damage, uint8_t damageType, int damager);
};

/// What other players, cars and falls do to a human player. Bites go to his `PlayerController`.
class zq_PlayerDamage : public SharedHealth {
 public:
  int respawnTime = 7;  ///< seconds
  std::shared_ptr<AudioClip> painClip;
  Ref<Drumo::OnlineAction::HumanPlayer> player;

  /// Nothing happens to one who has paused.
  void DoDamage(int damage, DamageType damageType, int damager) override;

 private:
  void OnStart() override;
  void OnDestroy() override;
  void OnDamage() override;
  void OnDeath(bool byCar, int damager) override;
  void DieHere(bool byCar);
  void DropBody();
  Routine Respawn();

  Ref<zq_PlayerUI> playerUI;
  Ref<zq_VehicleUI> vehicleUI;
  Ref<SceneObject> droppedBody;
};

/// The same for a bot.
class AIPlayerDamage : public SharedHealth {
 public:
  Ref<Drumo::OnlineAction::MockPlayer> player;

 private:
  void OnDeath(bool /*byCar*/, int /*damager*/) override { player->OnDeath(); }
};

}  // namespace tarvik
