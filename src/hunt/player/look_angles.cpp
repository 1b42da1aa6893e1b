/*
 * Input, sway and kick add up to one rotation in each call of Advance. Stun only adds to the kick,
 * which Advance wears down again.
 */
#include "hunt/player/look_angles.h"

#include <cmath>

#include "platform/core/time.h"
#include "platform/math/random.h"

namespace tarvik {

void LookAngles::Stun(float y, float x) {
  stunY += y;
  stunX += Random().Float(-x, x);
}

float LookAngles::ClampAngle(float angle, float min, float max) {
  if (angle < -360) angle += 360;
  if (angle > 360) angle -= 360;
  return Clamp(angle, min, max);
}

Quat LookAngles::Advance(Vec2 drawn) {
  stunY -= stunY / 20;
  stunX -= stunX / 10;
  noise = Noise ? Lerp(noise, drawn * Vec2(noiseX, noiseY), Time::Delta() / 5) : Vec2(0, 0);

  Vec2 angles = mouseDirection + noise * breathHolderVal;
  // Whole turns leave both the stored input and this frame's yaw, so 800 becomes 80 and -800
  // becomes -80, with the heading unchanged.
  const float fullTurns = std::trunc(angles.x / 360) * 360;
  mouseDirection.x -= fullTurns;
  angles.x -= fullTurns;
  breathHolderVal = Lerp(breathHolderValtarget, breathHolderVal, 5 * Time::Delta());
  // The pitch is only clamped: wrapped like the yaw, a long drag upwards would flip the view.
  return AngleAxis(ClampAngle(angles.x, minimumX, maximumX) + stunX, kUp) *
         AngleAxis(Clamp(angles.y, minimumY, maximumY) + stunY, -kRight);
}

}  // namespace tarvik
