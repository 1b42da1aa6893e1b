#pragma once

#include <vector>

#include "content/levels/world/land.h"

namespace tarvik {

/// Where every tree, rock, shrub and patch of grass stands on a land.
struct Vegetation {
  struct Stand {
    Biome::Growth growth;
    Plants::Details model;
    std::vector<MeshInstance> copies;
  };

  std::vector<Stand> stands;
  std::vector<MeshInstance> grass;
  std::vector<MeshInstance> flowers;

  explicit Vegetation(const Land& land);

  /// Puts it all into the scene, with colliders for what is solid.
  void Plant() const;
};

}  // namespace tarvik
