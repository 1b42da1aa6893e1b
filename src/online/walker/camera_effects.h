#pragma once

#include <memory>

#include "platform/scene/component.h"

namespace tarvik {

class AudioClip;
class AudioSource;
class Camera;
class zq_PlayerMovement;

// What gives the first-person view of a `zq_PlayerMovement` its feel.

/// Turns its object with the free pointer. Angles are degrees, right and up.
class zq_MouseLook : public Component {
 public:
  enum class RotationAxes { MouseXAndY, MouseX, MouseY };

  RotationAxes axes = RotationAxes::MouseXAndY;
  float sensitivityX = 15, sensitivityY = 15;  ///< replaced at the start by the player's setting
  float minimumX = -360, maximumX = 360;
  float minimumY = -60, maximumY = 60;
  float offsetY = 0;  ///< a kick, added to the pitch once

  /// The local player's death stops it by itself.
  void OnLocalDeath() { isDeath = true; }
  void GetCurrentCamera();

 private:
  void OnCreate() override;
  void OnDestroy() override;
  void OnStart() override;
  void OnFrame() override;

  float rotationX = 0, rotationY = 0;
  Ref<SceneObject> m_Camera;
  Quat originalRotation = kIdentity;
  bool isDeath = false;
};

/// Bobs and sways a head with the walking speed, and lets it spring on landing.
class zq_HeadBob : public Component {
 public:
  Ref<SceneObject> head;
  float headBobFrequency = 1.5f;      ///< metres of a slow double step
  float headBobHeight = 0.3f;         ///< metres
  float headBobSwayAngle = 0.5f;      ///< degrees
  float headBobSideMovement = 0.05f;  ///< metres
  // By how much the bob and the stride grow with each metre a second.
  float bobHeightSpeedMultiplier = 0.3f;
  float bobStrideSpeedLengthen = 0.3f;
  float jumpLandMove = 3;   ///< metres for each unit of the spring
  float jumpLandTilt = 60;  ///< degrees for the same
  std::shared_ptr<AudioClip> jumpSound, landSound;

 private:
  static constexpr float springElastic = 1.1f;
  static constexpr float springDampen = 0.8f;
  static constexpr float springVelocityThreshold = 0.05f;
  static constexpr float springPositionThreshold = 0.05f;

  void OnEnable() override;
  void OnStart() override;
  void OnPhysicsStep() override;
  void Spring(float verticalChange);
  void Bob(float flatSpeed);

  Ref<zq_PlayerMovement> character;
  Ref<AudioSource> source;
  Vec3 originalLocalPos = kZero;
  float headBobCycle = 0;
  float headBobFade = 0;
  float springPos = 0;
  float springVelocity = 0;
  Vec3 prevPosition = kZero;
  Vec3 prevVelocity = kZero;
  bool prevGrounded = true;
};

/// Rolls a camera into turns, and tips and shakes it after a blow.
class zq_TilHead : public Component {
 public:
  float smooth = 4;      ///< share of the gap closed in a second
  float tiltAngle = 6;   ///< degrees
  float m_time = 0.2f;   ///< seconds of the dip
  float DownAmount = 8;  ///< its degrees

  void OnSmallImpact();
  Routine FallEffect();
  Routine CamShake(float duration, float intense, bool aim);

 private:
  void OnCreate() override { OrigiPosition = Object().LocalPosition(); }
  void OnFrame() override;

  Vec3 OrigiPosition = kZero;
};

}  // namespace tarvik
