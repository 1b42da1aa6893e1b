#pragma once

#include "platform/net/room_client.h"
#include "platform/scene/component.h"

namespace tarvik {

class Animator;
class AudioSource;
class ThirdPersonWeapon;
class zq_PlayerCar;
class zq_PlayerModel;

enum class PlayerState { Stand, Crouch, Jump, SuperJump };

/// The body that others see of a player: it is chosen, dressed and armed by his properties, and
/// animated by his stream.
class zq_PlayerAnimator : public Component {
 public:
  static constexpr float Wait = 1;  ///< seconds that the gun stays up after a shot

  std::vector<Ref<zq_PlayerModel>> PlayerModels;
  Ref<SceneObject> PlayerRoot;
  Ref<SceneObject> mTarget;  ///< what he looks at on foot
  Ref<zq_PlayerCar> PlayerCar;
  Ref<AudioSource> FootStepSource;  ///< for a `zq_PlayerFootStep`

  PlayerState m_PlayerState = PlayerState::Stand;
  bool grounded = true;
  Vec3 velocity = kZero;
  /// None until a body is chosen.
  Ref<zq_PlayerModel> ActualPlayerModel;
  Ref<Animator> ModelAnimator;
  Ref<ThirdPersonWeapon> Weapon;

  /// -1 until a body is chosen.
  int ModelId() const;
  /// What the head turns to.
  Ref<SceneObject> Target() const;

  void SetPlayerModel(const RoomPlayerPtr& player);
  void SetPlayerModel(int id);
  /// In place of the gun that it holds.
  void SpawnWeapon(const std::string& spawnWeapon, int skin);
  void Aim(bool isAim);
  void Reload(bool start);
  void Shoot();
  void OnRemoteDeath();

 private:
  void OnCreate() override;
  void OnEnable() override;
  void OnFrame() override;

  float m_PlayerSpeed = 0;
  bool isAiming = false;
  float gunUpUntil = 0;
};

/// Beside a body's animator: turns its head, and puts its hands on the gun or the wheel.
class zq_HeatLookMecanim : public Component {
 public:
  float Weight = 0.95f;
  float Body = 0.8f;  ///< the chest's share of the turn
  float Head = 1;
  float Clamp = 0.75f;
  float Lerp = 8;  ///< share of the gap that the look closes in a second

 private:
  void OnStart() override;
  void OnInverseKinematics() override;

  Ref<zq_PlayerAnimator> PlayerAnim;
  Vec3 target = kZero;  ///< from the body
};

}  // namespace tarvik
