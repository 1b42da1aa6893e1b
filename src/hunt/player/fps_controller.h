#pragma once

#include <optional>

#include "hunt/player/look_angles.h"
#include "platform/scene/component.h"

namespace tarvik {

class Camera;
class CharacterMotor;

/// The first-person look, and the hand-over of walking to the motor. Only the camera holder turns;
/// the body keeps its heading.
class FPSController : public Component, public LookAngles {
 public:
  /// The player's setting, between 0.3 and 2.
  static inline float AimSenstivity = 1;

  Ref<Camera> FPSCamera;     ///< found below the object when it is not set
  Ref<SceneObject> FPSmain;  ///< the camera holder; without one the object itself turns
  Ref<Camera> GunView;
  Ref<SceneObject> scopeView;

  Ref<CharacterMotor> motor;
  Vec3 direction = kZero;    ///< the last walking input
  Vec3 rotationDif = kZero;  ///< how the camera's angles changed in the last frame
  Vec3 positionDif = kZero;

  /// x is to the right and z ahead. A small deflection walks slower than in proportion.
  void Move(Vec3 input);
  void Aim(Vec2 delta);
  /// The look follows this pose until the next `Aim`.
  void AimHead(Quat pose) { aimHeadRot = pose; }
  void Jump(bool jump);
  void Boost(float factor);
  /// Straightens the camera holder; the next frames turn it back.
  void Reset();
  /// The gun, or else the scope.
  void SetGunVisible(bool visible);
  void CameraForceRotation(Vec3 tilt) { localCameraRotationOffset = tilt; }

 private:
  void OnEnable() override;
  void OnPhysicsStep() override;
  void OnFrame() override;

  std::optional<Quat> aimHeadRot;
  Vec3 lastRotation = kZero;
  Vec3 localCameraRotationOffset = kZero;
};

}  // namespace tarvik
