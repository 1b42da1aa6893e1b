#pragma once

#include "content/levels/hunt.h"
#include "content/levels/world/land.h"

/// The steps that put a level into the scene, apart from its vegetation.
namespace tarvik {

class DayTimeCycle;

/// The terrain, the walls round it and the track's waypoints.
void AddGround(const Land& land);
/// The sun with its day and night, the weather and the sounds.
DayTimeCycle& AddAir(const Land& land);
/// Lakes and rivers, which keep animals out and drown hunters.
DrowningController& AddWater(const Land& land, DayTimeCycle& day);
/// The camp, the unload place, the bivouacs and the hidden find.
void AddCamps(const Land& land, const std::string& scene);
/// A zone and a spawner for each herd, and the yeti.
SceneObject& AddWildlife(const Land& land);

}  // namespace tarvik
