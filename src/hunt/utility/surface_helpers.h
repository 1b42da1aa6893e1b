#pragma once

#include <memory>
#include <vector>

#include "platform/scene/component.h"

/// Small components that deal with meshes, materials and the ground's cover.
namespace tarvik {

class Material;
class Mesh;

namespace TerrainSurface {

/// The active terrain's weights at a point, one for each texture; none without a terrain.
std::vector<float> GetTextureMix(Vec3 position);
/// The index of the heaviest.
int GetMainTexture(Vec3 position);

}  // namespace TerrainSurface

/// Keeps the mesh collider beside it in the pose of the skinned renderer beside it.
class SkinnedMeshCollider : public Component {
  void OnEnable() override;
  void OnPhysicsStep() override;

  std::shared_ptr<Mesh> mesh;
};

/// Takes a material's four mask colours round the hue circle, pulsing.
class MaterialUpdateExample : public Component {
 public:
  std::shared_ptr<Material> material;

 private:
  void OnFrame() override;
};

}  // namespace tarvik
