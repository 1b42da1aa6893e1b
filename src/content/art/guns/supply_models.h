#pragma once

#include "platform/math/color.h"
#include "platform/scene/scene_object.h"

/// What hunters find by the track. The two finds are centred on their object, and show at night.
namespace tarvik {

void AddAmmoCrate(SceneObject& object);
void AddMoneyBag(SceneObject& object);
/// A ring on the ground under a shaft of light, which is seen from afar.
void AddBeacon(SceneObject& object, Color color);

}  // namespace tarvik
