#pragma once

#include <map>
#include <utility>

#include "platform/render/renderer.h"

namespace tarvik {

/// One placed copy of a mesh.
struct MeshInstance {
  Mat4 matrix;
  Color tint = kWhite;
};

/// Draws thousands of still copies of one thing, such as a kind of tree, in one call for each
/// level of detail. Copies are placed in the world, whatever the pose of the object.
class InstancedRenderer : public Renderer {
 public:
  struct Detail {
    std::shared_ptr<Mesh> mesh;
    float distance = kInfinity;  ///< metres up to which it is used; a zoomed view reaches further
  };

  /// From the finest to the coarsest. Copies shrink away as they near the last one's distance.
  /// It receives no shadows until told to.
  explicit InstancedRenderer(std::vector<Detail> details, std::shared_ptr<Material> material = {});

  void Add(const Mat4& matrix, Color tint = kWhite);
  int Count() const { return count; }

  Bounds WorldBounds() const override { return bounds; }
  void Submit(DrawQueue& queue) override;

 private:
  struct Placed {
    MeshInstance instance;
    Vec3 center;
    float radius;
  };
  struct Cell {
    Bounds bounds;
    std::vector<Placed> copies;
  };

  std::vector<Detail> details;
  std::map<std::pair<int, int>, Cell> cells;
  Bounds bounds;
  int count = 0;
};

}  // namespace tarvik
