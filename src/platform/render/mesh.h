#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/math/color.h"
#include "platform/math/shapes.h"

namespace tarvik {

struct Vertex {
  Vec3 position = kZero;
  Vec3 normal = kUp;
  Color color = kWhite;
  Vec2 uv{0, 0};
  int bone = 0;  ///< the one bone that carries it under a `SkinnedRenderer`
};

/// Triangles, kept in ordinary memory and sent to the graphics card when first drawn. A triangle
/// a, b, c faces along `Cross(b - a, c - a)`, so it runs clockwise for the one who sees it.
class Mesh {
 public:
  std::string name;
  std::vector<Vertex> vertices;
  std::vector<uint32_t> indices;
  /// Where in `indices` the parts for a renderer's second and further materials begin.
  std::vector<uint32_t> partStarts;

  int TriangleCount() const { return static_cast<int>(indices.size() / 3); }
  int PartCount() const { return static_cast<int>(partStarts.size()) + 1; }
  const Bounds& LocalBounds() const;
  /// To be called after changing a mesh, or a copy of one, that has been measured or drawn.
  void MarkChanged();

 private:
  friend class Gpu;

  mutable std::optional<Bounds> bounds;
  mutable std::shared_ptr<struct GpuMesh> uploaded;
};

}  // namespace tarvik
