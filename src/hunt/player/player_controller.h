#pragma once

#include <optional>

#include "hunt/wildlife/attack_entity.h"

namespace tarvik {

class FPSController;
class GlobalEvents;
class GunHanddle;
class Kova_EnterExitCar;
class NetworkView;

/// The hunter: his health, what lies within his reach, his seat in a car and his fall at death.
class PlayerController : public Component {
 public:
  int maxHealth = 100;
  int health = 100;             ///< may go below 0
  float interactiveRadius = 5;  ///< metres; of the first sphere collider on or below the object
  LayerMask interactiveLayers = ~LayerMask{0};
  LayerMask carLayer = ~LayerMask{0};
  Ref<NetworkView> photonView;

  Ref<Kova_EnterExitCar> carNear;
  Ref<GunHanddle> Handdle;
  Ref<FPSController> fpsController;
  bool IsLocal = true;
  bool IsDead = false;

  bool IsPlayerCarNear() const { return static_cast<bool>(carNear); }
  /// Offline, lets the view sink to the ground.
  void OnPlayerDead();
  void Ressurect();

  // Each puts him under `holder`, at a local position.
  void SetPosition(Ref<SceneObject> holder, Vec3 position);
  /// With local Euler angles.
  void SetPosition(Ref<SceneObject> holder, Vec3 position, Vec3 rotation);
  /// With a rotation in the world.
  void SetPosition(Ref<SceneObject> holder, Vec3 position, Quat rotation);
  void GetInRemote(bool getIn, Ref<SceneObject> holder, Vec3 position, Vec3 rotation);

  /// Empties his reach. What is still near comes back with the next physics step.
  void ForgetSurroundings();

 private:
  friend class PlayerReach;

  void OnCreate() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnFrame() override;
  void OnPlayerHit();
  void OnWithinReach(Collider& other);
  void OnOutOfReach(Collider& other);

  Ref<GlobalEvents> globalEvents;
  std::optional<Pose> deadPose;
};

/// On the player's reach sphere. It has an object of its own, so that its layer keeps traps, water
/// and animals from taking it for his body.
class PlayerReach : public Component {
  void OnCreate() override { player = Object().GetInParents<PlayerController>(); }
  void OnTriggerStay(Collider& other) override { player->OnWithinReach(other); }
  void OnTriggerExit(Collider& other) override { player->OnOutOfReach(other); }

  Ref<PlayerController> player;
};

/// The player as the target of animals and traps.
class PlayerAttackEntity : public AttackEntity {
 public:
  bool IsDead() const override;
  /// Online only a bite counts, and it is sent to the player's owner.
  void ApplyDamage(int damage, SceneObject& attacker) override;
  void DoDamage(int damage, Ref<Animal> animal);
  /// Animals do not eat players.
  void DestroyEntity() override {}

 private:
  void OnCreate() override;

  Ref<PlayerController> controller;
};

}  // namespace tarvik
