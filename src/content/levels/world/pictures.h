#pragma once

#include "content/levels/world/vegetation.h"

namespace tarvik {

class SceneObject;
class Texture;

/// Paints the whole ground from above, with its water, its woods and the shade of its hills.
void PaintMap(Texture& map, const Land& land, const Vegetation& vegetation);
/// A round slab of a biome, with its plants, a pool and an animal.
void BuildDiorama(SceneObject& root, const Biome& biome, const std::string& species);

}  // namespace tarvik
