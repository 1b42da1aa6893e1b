/*
 * Eases a camera's yaw and pitch towards target angles, which drags, SetAngle and the idle turn
 * move, then places it `distance` behind the target, facing it.
 */
#include "progression/garage/mouse_orbit_improved.h"

#include "platform/core/time.h"
#include "platform/ui/controls/control.h"

namespace tarvik {

void MouseOrbitImproved::OnDrag(const PointerEvent& pointer) {
  targetX += pointer.delta.x * Time::Delta() * rotateSpeedX;
  targetY = Clamp(targetY - pointer.delta.y * Time::Delta() * rotateSpeedY, yMinLimit, yMaxLimit);
  ManualRotate();
}

void MouseOrbitImproved::SetAngle(float yaw, float pitch) {
  // Targets may leave the 0 to 360 range: from 350 to a wanted 10 the target becomes 370, so the
  // easing goes 20 degrees on, not 340 back.
  targetX = GetTargetAngle(x, yaw);
  targetY = GetTargetAngle(y, pitch);
}

float MouseOrbitImproved::GetTargetAngle(float current, float wanted) {
  return current + DeltaAngle(current, wanted);
}

void MouseOrbitImproved::OnStart() {
  const Vec3 angles = Object().EulerAngles();
  x = targetX = angles.y;
  y = targetY = angles.x;
}

void MouseOrbitImproved::OnLateFrame() {
  constexpr float kEasing = 10;
  if (!target) return;
  if (manualTimeLeft > 0) {
    manualTimeLeft -= Time::Delta();
  } else if (autoRotate) {
    targetX += speed * Time::Delta();
  }
  // SetAngle does not clamp its pitch, so the limits are applied here.
  targetY = Clamp(targetY, yMinLimit, yMaxLimit);
  x = Lerp(x, targetX, Time::Delta() * kEasing);
  y = Lerp(y, targetY, Time::Delta() * kEasing);

  const Quat rotation = Euler(y, x, 0);
  Object().SetWorldPose({target->Position() - rotation * kForward * distance, rotation});
}

}  // namespace tarvik
