#pragma once

#include "platform/math/math.h"

namespace tarvik {

/// Where a first-person view points: what the player has put in, within limits, with the kick of
/// recoil and blows and the sway that a held breath calms. Angles are degrees, right and up.
struct LookAngles {
  Vec2 mouseDirection{0, 0};  ///< all the input so far; the pitch is kept even beyond its limits
  float minimumX = -360, maximumX = 360;
  float minimumY = -60, maximumY = 60;
  float noiseX = 0.1f, noiseY = 0.1f;
  bool Noise = false;
  float breathHolderValtarget = 1;  ///< 0 takes the sway away, 1 leaves it whole

  void Stun(float y, float x);
  void Holdbreath(float value) { breathHolderValtarget = value; }
  static float ClampAngle(float angle, float min, float max);

 protected:
  /// Moves on by one frame and gives the rotation to turn towards. `drawn` is this frame's sway,
  /// in -1..1 on each axis.
  Quat Advance(Vec2 drawn);

 private:
  Vec2 noise{0, 0};
  float stunX = 0, stunY = 0;
  float breathHolderVal = 1;
};

}  // namespace tarvik
