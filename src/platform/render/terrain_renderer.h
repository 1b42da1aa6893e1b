#pragma once

#include <array>
#include <memory>
#include <vector>

#include "platform/render/renderer.h"

namespace tarvik {

class TerrainData;

/// Draws the `Terrain` on its object, in the colours of its textures. Ground that is far or even
/// takes fewer triangles, and all of it takes two draw calls, or four in lamplight. It casts no
/// shadows. The terrain's data is read once, when it is first drawn.
class TerrainRenderer : public Renderer {
 public:
  /// Metres that the drawn ground may be off, for each metre of distance.
  float tolerance = 0.003f;
  /// How much lighter or darker single facets are.
  float mottling = 0.035f;

  TerrainRenderer();

  Bounds WorldBounds() const override;
  void Submit(DrawQueue& queue) override;
  /// Whether the ground as drawn stands between `eye` and every part of `box`: it rises above each
  /// line of sight to the top of the box, by more than it may be off at that distance. A box much
  /// larger than a cell of a field of trees is never said to be hidden.
  bool Hides(const Bounds& box, Vec3 eye) const;

 private:
  static constexpr int kChunkCells = 16;
  /// Level n takes every 2^n-th point.
  static constexpr int kLevels = 4;

  struct Chunk {
    glm::ivec2 first;  ///< grid point
    Bounds bounds;
    std::array<float, kLevels> errors{};  ///< metres
    int step = 1;                         ///< for the view being drawn
  };

  void OnCreate() override;
  void BuildSurface();
  void BuildChunks();
  int StepAt(glm::ivec2 point, int otherwise) const;
  void AddTriangles(const Chunk& chunk, std::vector<uint32_t>& indices) const;

  std::shared_ptr<const TerrainData> data;
  Bounds localBounds;
  Mesh surface;
  std::vector<Chunk> chunks;
  int chunksAcross = 0;
};

}  // namespace tarvik
