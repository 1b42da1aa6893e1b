#pragma once

#include "platform/math/math.h"

/// The steering wheel of a driven car, the same in the full cars and the simple ones: it turns
/// about its own axis with the steering, and the driver's hands hold it at its rim.
namespace tarvik {

class SceneObject;

/// Turns the wheel from the angles it had at rest; `steering` runs from -1 (left) to 1 (right).
void TurnSteeringWheel(SceneObject& wheel, Vec3 restAngles, float steering, float maxAngle);
/// The point that far to the right of the wheel's centre (metres; negative is left).
Vec3 OnSteeringWheel(const SceneObject& wheel, float offset);

}  // namespace tarvik
