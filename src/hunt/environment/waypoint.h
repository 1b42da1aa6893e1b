#pragma once

#include "platform/scene/component.h"

namespace tarvik {

/// Marks a point of the level's track and faces along it. They stand in driving order, from the
/// camp on.
class Waypoint : public Component {};

}  // namespace tarvik
