#pragma once

#include <functional>
#include <string>
#include <vector>

#include "content/art/nature/plants.h"
#include "content/sound/sounds.h"
#include "platform/physics/terrain.h"

namespace tarvik {

/// The nature of a level: the lie of its land, its colours, what grows there and its weather.
struct Biome {
  /// What each of `covers` is used for.
  enum Cover { kOpen, kPatches, kUnderTrees, kTrack, kShore, kCliffs, kHeights };

  /// One kind of thing strewn over the land.
  struct Growth {
    enum class Kind {
      Tree,   ///< solid, and kept out of glades
      Rock,   ///< solid, and at home on cliffs too
      Shrub,  ///< walked through
      Reed,   ///< the same, along the water
    };

    std::string name;
    Kind kind;
    std::function<Plants::Details()> model;
    float inTheOpen, inTheWoods;  ///< how many to a hectare
    float smallest, largest;      ///< scales
    float girth = 0;              ///< the radius of its collider at scale 1
  };

  /// Metres above the water, before rivers, tracks and the hills round the edge.
  std::function<float(Vec2)> relief;
  float rimHeight = 0;  ///< metres that those hills add
  std::vector<TerrainTexture> covers;
  float heightsFrom = 0;        ///< metres above which `kHeights` covers all but cliffs
  float woods = 0;              ///< the share of the land that is wooded
  std::vector<Growth> growths;  ///< the first stands for them all in the level's picture
  float grassHeight = 1;        ///< a scale
  float grassShare = 1;         ///< of the ground that has any
  Color grassTint;              ///< times the colour of the ground
  Color flowers = kClear;

  Color water;
  Color zenith;
  Color haze;            ///< of the horizon by day
  Color sunlight;        ///< by day
  float fogDensity = 0;  ///< by day
  float cloudCover = 0;
  bool snows = false;
  Color roof;  ///< of the camp's hut and tents
  Sounds::Path ambience;
};

Biome ForestBiome();
Biome SavannaBiome();
Biome MountainBiome();

}  // namespace tarvik
