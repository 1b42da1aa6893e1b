#pragma once

#include "platform/math/curve.h"
#include "platform/scene/component.h"

/// The cameras of the simple vehicles, which have no chase camera.
namespace tarvik {

/// Where a vehicle wants its camera, and what that looks at.
class zq_VehicleCameraRig : public Component {
 public:
  Ref<SceneObject> LookAtTarget;
  Ref<SceneObject> CameraPosition;
};

/// Trails the rig of the vehicle that the player is in. It is switched off in between.
class zq_VehicleCamera : public Component {
 public:
  Curve TransitionCurve{{0, 0}, {1, 1}};
  float TransitionDuration = 0.5f;  ///< seconds
  float smoothing = 6;              ///< share of the gap closed in a second

  static Ref<zq_VehicleCamera> Instance() { return instance; }

  void Disable();
  void SetCarTarget(SceneObject& target);
  /// Flies there from the pose of `from`.
  void SetCarTarget(SceneObject& target, const SceneObject& from);
  bool GetRig(SceneObject& target);

 private:
  void OnCreate() override;
  void OnPhysicsStep() override;
  Routine Transition(Pose start);

  static inline Ref<zq_VehicleCamera> instance;
  Ref<SceneObject> lookAtTarget;
  Ref<SceneObject> positionTarget;
  bool Hold = false;      ///< in a transition
  bool Interrup = false;  ///< it has run into something, and waits for room
  float CameraTargetDistance = 1;
};

/// Follows an aeroplane through its climbs and turns.
class zq_JetCamera : public Component {
 public:
  Ref<SceneObject> Target;
  float distance = 10;  ///< metres
  float Vertical = 3;
  float heightDamping = 2;  ///< shares of the gap closed in a second
  float rotationDamping = 3;

 private:
  void OnLateFrame() override;
};

/// Orbits its target by the mouse.
class zq_CarCamera : public Component {
 public:
  Ref<SceneObject> target;
  float distance = 5;  ///< metres
  float distanceMin = 0.5f, distanceMax = 15;
  float xSpeed = 120, ySpeed = 120;
  float yMinLimit = -20, yMaxLimit = 80;  ///< degrees of pitch
  float smoothTime = 2;                   ///< share of its swing lost in a second

 private:
  void OnStart() override;
  void OnLateFrame() override;

  float rotationYAxis = 0, rotationXAxis = 0;
  float velocityX = 0, velocityY = 0;
};

}  // namespace tarvik
