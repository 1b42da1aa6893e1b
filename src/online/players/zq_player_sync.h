#pragma once

#include "online/network/streamed_position.h"
#include "online/network/zq_photon_helper.h"

namespace tarvik {

class CharacterMotor;
class Light;
class PlayerController;
class zq_PlayerAnimator;
class zq_PlayerCar;

/// Keeps the copies of a player walking, looking and shooting as he does.
class zq_PlayerSync : public zq_PhotonHelper {
 public:
  Ref<PlayerController> player;
  Ref<SceneObject> HeatTarget;  ///< the point he looks at
  float SmoothingDelay = 8;     ///< share of the gap that a copy's look closes in a second
  Ref<AudioSource> footstep;    ///< a loop
  Ref<Light> flashLight;

  bool IsStop = false;  ///< holds the work of each frame

  // For the local player.
  void Shoot();
  void Aiming(bool isAim);
  void Reload(bool start);
  void FlashlightState(bool isActive);

 private:
  void OnCreate() override;
  void OnStart() override;
  void OnFrame() override;
  void OnWriteStream(StreamWriter& stream) override;
  void OnReadStream(StreamReader& stream, const MessageInfo& info) override;

  void ListenToOwner();
  void OnDeath();
  void FollowOwner();
  void Walk(Vec3 look);

  Ref<CharacterMotor> motor;
  Ref<zq_PlayerAnimator> m_PlayerAnimation;
  Ref<zq_PlayerCar> playerCar;
  StreamedPosition place;
  Vec3 HeadPos = kZero;
  Quat HeadRot = kIdentity;
  Vec3 NetVel = kZero;
  bool isFlashlightEnabled = false;
};

}  // namespace tarvik
