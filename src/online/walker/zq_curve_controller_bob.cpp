/*
 * Swings a camera position along a curve, with a separate phase for each axis. Setup has to come
 * first, as it gives DoHeadBob the interval it divides by, the centre and the curve's length.
 */
#include "online/walker/zq_curve_controller_bob.h"

#include "platform/core/time.h"
#include "platform/scene/scene_object.h"

namespace tarvik {

void zq_CurveControllerBob::Setup(const SceneObject& BobObject, float bobBaseInterval) {
  m_BobBaseInterval = bobBaseInterval;
  m_OriginalCameraPosition = BobObject.LocalPosition();
  m_Time = Bobcurve.keys.empty() ? 0 : Bobcurve.keys.back().time;
}

Vec3 zq_CurveControllerBob::DoHeadBob(float speed) {
  const Vec3 position{
      m_OriginalCameraPosition.x + Bobcurve.Evaluate(m_CyclePositionX) * HorizontalBobRange,
      m_OriginalCameraPosition.y + Bobcurve.Evaluate(m_CyclePositionY) * VerticalBobRange, 0};
  const float advance = speed * Time::Delta() / m_BobBaseInterval;
  m_CyclePositionX += advance;
  m_CyclePositionY += advance * VerticaltoHorizontalRatio;
  // Subtracting keeps the overshoot: with a length of 2, 2.1 becomes 0.1.
  if (m_CyclePositionX > m_Time) m_CyclePositionX -= m_Time;
  if (m_CyclePositionY > m_Time) m_CyclePositionY -= m_Time;
  return position;
}

}  // namespace tarvik
