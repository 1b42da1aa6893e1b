/*
 * Keeps a height and a run of texture weights for each grid point, and reads them between the
 * points. The samplers share Locate, which clamps a place to the grid and picks its triangle, so
 * heights, normals and weights agree on the same flat pieces. Terrain turns a world point into
 * such a place by taking off its object's position, and needs `data` to be set for that.
 */
#include "platform/physics/terrain.h"

#include <algorithm>
#include <stdexcept>

namespace tarvik {

/// A place as the triangle under it: the corner with the right angle, the way from there to the
/// other two, and how far the place lies towards each of them.
struct TerrainData::Spot {
  int x, z, step;
  float alongX, alongZ;

  // Linear over the triangle: with 2 at the corner and 4 and 6 at the others, 0.5 along x and 0.25
  // along z give 2 + 1 + 1 = 4.
  float Blend(const auto& valueAt) const {
    const float corner = valueAt(x, z);
    return corner + (valueAt(x + step, z) - corner) * alongX +
           (valueAt(x, z + step) - corner) * alongZ;
  }
};

TerrainData::TerrainData(int cellsX, int cellsZ, float cellSize,
                         std::vector<TerrainTexture> textures)
    : cellsX(cellsX), cellsZ(cellsZ), cellSize(cellSize), textures(std::move(textures)) {
  if (cellsX < 1 || cellsZ < 1 || !(cellSize > 0)) {
    throw std::invalid_argument("A terrain needs at least one cell, of some size");
  }
  // The parameter has been moved from, so the list is reached through `this->`.
  if (this->textures.empty()) this->textures.push_back({"Ground", kGrey});
  heights.resize(static_cast<size_t>(cellsX + 1) * (cellsZ + 1));
  weights.resize(heights.size() * this->textures.size());
  for (size_t i = 0; i < weights.size(); i += this->textures.size()) weights[i] = 1;
}

void TerrainData::Shape(const std::function<float(Vec2)>& height) {
  for (int z = 0; z <= cellsZ; ++z) {
    for (int x = 0; x <= cellsX; ++x) SetHeight(x, z, height(Vec2(x, z) * cellSize));
  }
}

float TerrainData::Weight(int x, int z, int texture) const {
  return weights.at(Index(x, z) * textures.size() + texture);
}

void TerrainData::Paint(int x, int z, int texture, float amount) {
  const size_t first = Index(x, z) * textures.size();
  for (int i = 0; i < std::ssize(textures); ++i) {
    // Each weight goes the same share of the way to 1 or 0, so the sum holds: (1, 0) painted with
    // the second texture at 0.25 becomes (0.75, 0.25).
    weights[first + i] = Lerp(weights[first + i], i == texture ? 1.f : 0.f, amount);
  }
}

Color TerrainData::ColorAt(int x, int z) const {
  Vec3 mix = kZero;
  for (int i = 0; i < std::ssize(textures); ++i) {
    const Color color = textures[i].color;
    mix += Vec3(color.r, color.g, color.b) * Weight(x, z, i);
  }
  return {mix.r, mix.g, mix.b};
}

TerrainData::Spot TerrainData::Locate(Vec2 place) const {
  // Written so that a place that is not a number reads the first point.
  const auto inCells = [this](float metres, int cells) {
    // Clamped while still a float, since a huge place would overflow the cast to int below.
    return metres > 0 ? std::min(metres / cellSize, static_cast<float>(cells)) : 0.f;
  };
  const Vec2 grid(inCells(place.x, cellsX), inCells(place.y, cellsZ));
  // A place on the far edge belongs to the last cell: 4 on a grid of 4 cells gives x = 3 and 1
  // along.
  const int x = std::min(static_cast<int>(grid.x), cellsX - 1);
  const int z = std::min(static_cast<int>(grid.y), cellsZ - 1);
  const Vec2 along = grid - Vec2(x, z);
  if (along.x + along.y <= 1) return {x, z, 1, along.x, along.y};
  // Past the diagonal the right angle is at the cell's far corner and the ways run back from it:
  // 0.75 and 0.5 along become 0.25 and 0.5.
  return {x + 1, z + 1, -1, 1 - along.x, 1 - along.y};
}

float TerrainData::SampleHeight(Vec2 place) const {
  return Locate(place).Blend([this](int x, int z) { return Height(x, z); });
}

Vec3 TerrainData::SampleNormal(Vec2 place) const {
  const Spot spot = Locate(place);
  const Vec3 corner = Point(spot.x, spot.z);
  // The z edge crossed with the x edge points up, and a step of -1 turns both edges round, which
  // leaves the sign alone.
  return Normalized(Cross(Point(spot.x, spot.z + spot.step) - corner,
                          Point(spot.x + spot.step, spot.z) - corner));
}

std::vector<float> TerrainData::SampleWeights(Vec2 place) const {
  const Spot spot = Locate(place);
  std::vector<float> mix;
  for (int i = 0; i < std::ssize(textures); ++i) {
    mix.push_back(spot.Blend([this, i](int x, int z) { return Weight(x, z, i); }));
  }
  return mix;
}

Ref<Terrain> Terrain::Active() { return Find<Terrain>(); }

Vec2 Terrain::Place(Vec3 point) const {
  const Vec3 local = point - Object().Position();
  return {local.x, local.z};
}

float Terrain::HeightAt(Vec3 point) const {
  return Object().Position().y + data->SampleHeight(Place(point));
}

Vec3 Terrain::NormalAt(Vec3 point) const { return data->SampleNormal(Place(point)); }

std::vector<float> Terrain::WeightsAt(Vec3 point) const {
  return data->SampleWeights(Place(point));
}

// Not clamped, unlike the samplers, which answer with the edge for a point outside.
bool Terrain::Covers(Vec3 point) const {
  return Rect{0, 0, data->Size().x, data->Size().y}.Contains(Place(point));
}

}  // namespace tarvik
