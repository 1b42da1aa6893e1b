#pragma once

#include "content/screens/hunt/hunt_screen.h"

namespace tarvik {

struct Level;

/// The round minimap in the corner, and the full map that a tap on it opens.
void BuildMaps(const HuntScreen& screen, const Level& level);

}  // namespace tarvik
