#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/math/color.h"
#include "platform/math/shapes.h"
#include "platform/scene/component.h"

namespace tarvik {

/// One kind of ground cover, such as grass, dirt or rock.
struct TerrainTexture {
  std::string name;
  Color color;
};

/// The shape and cover of a piece of ground: a grid of points, each with a height and a weight for
/// every texture. Point (x, z) lies at (x, z) times the cell size, and every cell is split into two
/// flat triangles along its diagonal from (x + 1, z) to (x, z + 1). Sampling, collision and drawing
/// all use these triangles.
class TerrainData {
 public:
  /// Flat ground, covered with the first texture.
  TerrainData(int cellsX, int cellsZ, float cellSize, std::vector<TerrainTexture> textures = {});

  /// There is one more point than cells along each axis.
  int CellsX() const { return cellsX; }
  int CellsZ() const { return cellsZ; }
  float CellSize() const { return cellSize; }
  Vec2 Size() const { return Vec2(cellsX, cellsZ) * cellSize; }
  const std::vector<TerrainTexture>& Textures() const { return textures; }

  // By grid point; an index beyond the edge reads the edge.
  float Height(int x, int z) const { return heights[Index(x, z)]; }
  void SetHeight(int x, int z, float height) { heights[Index(x, z)] = height; }
  /// Gives every point the height that `height` answers for its (x, z) in metres.
  void Shape(const std::function<float(Vec2)>& height);
  Vec3 Point(int x, int z) const { return {x * cellSize, Height(x, z), z * cellSize}; }
  float Weight(int x, int z, int texture) const;
  /// Lays a texture over what is there, by `amount` in 0..1. A point's weights always sum to 1.
  void Paint(int x, int z, int texture, float amount = 1);
  /// The textures' colours, mixed by their weights.
  Color ColorAt(int x, int z) const;
  /// Row by row, x running fastest.
  const std::vector<float>& Heights() const { return heights; }

  // By (x, z) in metres from the first point; a place beyond the edge reads the edge.
  float SampleHeight(Vec2 place) const;
  Vec3 SampleNormal(Vec2 place) const;
  std::vector<float> SampleWeights(Vec2 place) const;

 private:
  struct Spot;

  size_t Index(int x, int z) const {
    return static_cast<size_t>(glm::clamp(z, 0, cellsZ)) * (cellsX + 1) + glm::clamp(x, 0, cellsX);
  }
  Spot Locate(Vec2 place) const;

  int cellsX;
  int cellsZ;
  float cellSize;
  std::vector<TerrainTexture> textures;
  std::vector<float> heights;
  std::vector<float> weights;
};

/// The ground of a level, with its first point at the object's position. It is never turned or
/// scaled. A `TerrainCollider` beside it makes it solid.
class Terrain : public Component {
 public:
  std::shared_ptr<const TerrainData> data;

  explicit Terrain(std::shared_ptr<const TerrainData> data = nullptr) : data(std::move(data)) {}

  /// The scene's terrain, or none. It is there from the first create step on.
  static Ref<Terrain> Active();

  // By a point in the world, whose height does not matter.
  float HeightAt(Vec3 point) const;
  /// The point, moved up or down onto the ground.
  Vec3 OnGround(Vec3 point) const { return {point.x, HeightAt(point), point.z}; }
  Vec3 NormalAt(Vec3 point) const;
  /// One weight for each texture.
  std::vector<float> WeightsAt(Vec3 point) const;
  /// Whether the point lies over or under this ground.
  bool Covers(Vec3 point) const;

 private:
  Vec2 Place(Vec3 point) const;
};

}  // namespace tarvik
