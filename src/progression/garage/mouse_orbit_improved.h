#pragma once

#include "platform/scene/component.h"

namespace tarvik {

struct PointerEvent;

/// Circles the camera on its object round a target, by itself or under a finger.
class MouseOrbitImproved : public Component {
 public:
  bool autoRotate = true;
  Ref<SceneObject> target;
  float distance = 1.5f;  ///< metres
  float speed = 175;      ///< degrees a second, when it turns by itself
  float rotateSpeedX = 1;
  float rotateSpeedY = 1;
  int yMinLimit = 10;  ///< degrees of pitch
  int yMaxLimit = 80;
  float delay = 5;  ///< seconds after a drag before it turns by itself again

  void OnDrag(const PointerEvent& pointer);
  /// Holds the turning as a drag would.
  void ManualRotate() { manualTimeLeft = delay; }
  /// Swings to this yaw and pitch, the short way round.
  void SetAngle(float yaw, float pitch);
  /// The angle that equals `wanted` and lies within half a turn of `current`.
  static float GetTargetAngle(float current, float wanted);

 private:
  void OnStart() override;
  void OnLateFrame() override;

  // Yaw and pitch, in degrees.
  float x = 0, targetX = 0;
  float y = 0, targetY = 0;
  float manualTimeLeft = 0;
};

}  // namespace tarvik
