#pragma once

#include "platform/scene/component.h"

namespace tarvik {

/// Marks the point, ahead of the car camera, that a driver is seen to look at.
class HeatLook : public Component {};

}  // namespace tarvik
