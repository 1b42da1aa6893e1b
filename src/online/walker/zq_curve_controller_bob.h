#pragma once

#include "platform/math/curve.h"

namespace tarvik {

class SceneObject;

/// A head bob that follows a curve, sideways and up and down.
class zq_CurveControllerBob {
 public:
  float HorizontalBobRange = 0.33f;  ///< metres
  float VerticalBobRange = 0.33f;
  Curve Bobcurve{{0, 0}, {0.5f, 1}, {1, 0}, {1.5f, -1}, {2, 0}};
  float VerticaltoHorizontalRatio = 1;

  /// `bobBaseInterval` is the metres walked for one unit of the curve's time.
  void Setup(const SceneObject& BobObject, float bobBaseInterval);
  /// The local position for this frame; it then moves on along the curve.
  Vec3 DoHeadBob(float speed);

 private:
  float m_CyclePositionX = 0, m_CyclePositionY = 0;
  float m_BobBaseInterval = 1;
  Vec3 m_OriginalCameraPosition = kZero;
  float m_Time = 0;  ///< of the curve's last key
};

}  // namespace tarvik
