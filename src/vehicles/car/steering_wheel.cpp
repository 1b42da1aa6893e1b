/*
 * Sets a wheel's rotation outright from its rest angles, so repeated calls do not add up, and
 * finds points along its right axis.
 */
#include "vehicles/car/steering_wheel.h"

#include "platform/scene/scene_object.h"

namespace tarvik {

void TurnSteeringWheel(SceneObject& wheel, Vec3 restAngles, float steering, float maxAngle) {
  wheel.SetLocalRotation(Euler(restAngles.x, restAngles.y, -steering * maxAngle));
}

Vec3 OnSteeringWheel(const SceneObject& wheel, float offset) {
  return wheel.Position() + wheel.Right() * offset;
}

}  // namespace tarvik
