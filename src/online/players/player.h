#pragma once

#include "online/players/team.h"
#include "platform/net/network_view.h"

namespace tarvik {

class AIPlayerDamage;
class CapsuleController;
class CharacterMotor;
class Renderer;
class VehicleManager;
class zq_DrawName;
class zq_PlayerAnimator;
class zq_PlayerCar;
class zq_PlayerModel;
class zq_PlayerPhoton;
class zq_PlayerSync;

/// The parts of a networked player, so that each of them can reach the others.
struct HumanPlayerComponents {
  Ref<NetworkView> PhotonView;
  Ref<zq_PlayerCar> PlayerCar;
  Ref<zq_PlayerAnimator> Animator;
  Ref<zq_DrawName> DrawName;
  Ref<zq_PlayerPhoton> PlayerPhoton;
  Ref<zq_PlayerSync> Sync;
  Ref<CapsuleController> CharacterController;
  Ref<CharacterMotor> characterMotor;
};

namespace Drumo::OnlineAction {

/// Somebody in a room, human or not.
class Player : public Component {
 public:
  Team team = Team::Default;

  virtual bool IsDead() const = 0;
  virtual bool IsInsideVehicle() const = 0;
  virtual void Busted(int damager) = 0;
  virtual void OnDeath() = 0;

  std::string PlayerTag() const;
  // Each puts him under `holder`, at a local position.
  void SetPosition(Ref<SceneObject> holder, Vec3 position);
  /// With local Euler angles.
  void SetPosition(Ref<SceneObject> holder, Vec3 position, Vec3 rotation);
  /// With a rotation in the world.
  void SetPosition(Ref<SceneObject> holder, Vec3 position, Quat rotation);
};

/// One client's copy of a human player: whose he is, how he looks, and whether he has paused.
class HumanPlayer : public Player {
 public:
  HumanPlayerComponents components;
  Ref<SceneObject> FPSObject;  ///< the first-person rig
  Template ammo;               ///< what he can drop; peers find it by its name

  Ref<zq_PlayerModel> playerModel;
  bool IsLocal = false;
  bool IsPaused = false;

  NetworkView& PhotonView() const { return components.PhotonView; }
  /// His deaths are kept by his controller and his damage receiver, and nobody arrests him.
  bool IsDead() const override { return false; }
  void Busted(int /*damager*/) override {}
  /// At the wheel; a passenger does not count.
  bool IsInsideVehicle() const override;
  void OnDeath() override;

  void GetInRemote(bool getIn, Ref<SceneObject> holder, Vec3 position, Vec3 rotation);
  /// Of the local player's own body.
  void Visibility(bool isVisible);
  /// Drops ammunition as an object of the room.
  void CreateObject();

 private:
  void OnCreate() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;
  void ReadPause();
};

/// A bot, which can sit in a car and be killed.
class MockPlayer : public Player {
 public:
  Ref<AIPlayerDamage> damage;
  Ref<NetworkView> photonView;

  Ref<VehicleManager> Car;

  bool IsDead() const override { return isDead; }
  bool IsInsideVehicle() const override { return static_cast<bool>(Car); }
  void Busted(int damager) override;
  void OnDeath() override;

  /// By the id of the car's view; an id that names no car is logged.
  void GetInCar(int carID);
  void GetOutCar();

 private:
  void OnCreate() override;
  void BotDead();
  void PhotonDestroy();

  bool isDead = false;
  bool leaving = false;
};

}  // namespace Drumo::OnlineAction
}  // namespace tarvik
