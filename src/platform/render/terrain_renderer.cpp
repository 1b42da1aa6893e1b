/*
 * Draws the ground from one vertex grid that stays as built, with triangle lists made anew for
 * each submit. The first `Submit` builds the vertices, the colour texture and the chunks with
 * their bounds and height errors. From then on each submit first gives every chunk a step that
 * suits its distance, and only then turns the chunks in view into triangles, because a chunk's
 * edges depend on its neighbours' steps. `Hides` works from the full height data instead, so it
 * needs no chunks and can answer before anything was drawn.
 */
#include "platform/render/terrain_renderer.h"

#include <algorithm>
#include <optional>

#include "platform/math/random.h"
#include "platform/physics/terrain.h"
#include "platform/render/detail/draw_queue.h"
#include "platform/render/texture.h"

namespace tarvik {
namespace {

/// Even flat ground keeps facets no larger than this part of their distance, for light and fog.
constexpr float kLargestFacet = 0.07f;
constexpr int kCoverPixels = 1024;
/// Points looked at along a line of sight, at most; further ones lie more than a cell apart.
constexpr int kMostSightSamples = 16;
/// Metres across. Five lines of sight speak for a box up to this size, such as one cell of a field
/// of copies; a part of a larger one may show between them.
constexpr float kLargestHidden = 64;

/// The height at a grid point of ground that is drawn through every `step`-th point only.
float CoarseHeight(const TerrainData& data, glm::ivec2 point, int step) {
  // Integer division finds the corner below: with step 4, point (6, 3) has corner (4, 0) and part
  // (0.5, 0.75). The far corners may lie past the last grid point, so `Height` has to answer there
  // too.
  const glm::ivec2 corner = point / step * step;
  const Vec2 part = Vec2(point - corner) / static_cast<float>(step);
  const auto at = [&](int x, int z) {
    return data.Height(corner.x + x * step, corner.y + z * step);
  };
  // Each square is split along the diagonal that `AddTriangles` uses, or the errors would not be
  // those of the drawn ground. The sign tells the triangle, and the three shares add up to 1: for
  // part (0.5, 0.75), `beyond` is 0.25 and the shares are 0.25, 0.25 and 0.5.
  const float beyond = part.x + part.y - 1;
  return beyond <= 0 ? -beyond * at(0, 0) + part.x * at(1, 0) + part.y * at(0, 1)
                     : beyond * at(1, 1) + (1 - part.y) * at(1, 0) + (1 - part.x) * at(0, 1);
}

/// The ground's colour between four grid points. The strongest texture is favoured, which gives
/// tracks and shores an edge although the grid is coarse.
Vec3 CoverColor(const TerrainData& data, std::span<const Vec4> cornerWeights, Vec2 part) {
  // In the order in which `PaintCover` fills the corner weights; the two must stay alike.
  const Vec4 shares((1 - part.x) * (1 - part.y), part.x * (1 - part.y), (1 - part.x) * part.y,
                    part.x * part.y);
  Vec4 sum(0);
  for (size_t texture = 0; texture < cornerWeights.size(); ++texture) {
    const float weight = glm::dot(cornerWeights[texture], shares);
    // Weights of 0.6 and 0.4 become 0.216 and 0.064, so the stronger texture gets 77 percent. With
    // alpha set to 1, `sum.a` gathers the total to divide by.
    sum += Channels(data.Textures()[texture].color.WithAlpha(1)) * (weight * weight * weight);
  }
  return sum.a > 0 ? Vec3(sum) / sum.a : kOne;
}

/// A picture of the ground from above, with a little grain.
std::shared_ptr<Texture> PaintCover(const TerrainData& data, float grain) {
  // 200 cells get 5 pixels each and a cover of 1000; 100 cells would get 10 and are held to 8.
  // Beyond 1024 cells the division gives 0, and one pixel a cell makes the cover larger than
  // `kCoverPixels`.
  const int perCell = std::clamp(kCoverPixels / std::max(data.CellsX(), data.CellsZ()), 1, 8);
  auto cover = std::make_shared<Texture>(data.CellsX() * perCell, data.CellsZ() * perCell);
  RandomStream random;
  std::vector<Vec4> weights(data.Textures().size());
  for (int z = 0; z < data.CellsZ(); ++z) {
    for (int x = 0; x < data.CellsX(); ++x) {
      for (int i = 0; i < std::ssize(weights); ++i) {
        weights[i] = {data.Weight(x, z, i), data.Weight(x + 1, z, i), data.Weight(x, z + 1, i),
                      data.Weight(x + 1, z + 1, i)};
      }
      for (int i = 0; i < perCell * perCell; ++i) {
        const glm::ivec2 pixel(i % perCell, i / perCell);
        const Vec3 color = CoverColor(data, weights, (Vec2(pixel) + 0.5f) / Vec2(perCell)) *
                           (1 + random.Float(-grain, grain));
        // Rows rise with z, as the vertices' uv does, since pixel (0, 0) is at the bottom left.
        cover->SetPixel(x * perCell + pixel.x, z * perCell + pixel.y, {color.r, color.g, color.b});
      }
    }
  }
  return cover;
}

}  // namespace

TerrainRenderer::TerrainRenderer() {
  castsShadows = false;
  OwnMaterial()->shading = Material::Shading::Faceted;
}

// Needs a `Terrain` on the same object. If that has no data, `Submit` and `Hides` do nothing from
// then on.
void TerrainRenderer::OnCreate() {
  data = Object().Get<Terrain>()->data;
  if (!data) return;
  const auto [low, high] = std::ranges::minmax(data->Heights());
  localBounds = {{0, low, 0}, {data->Size().x, high, data->Size().y}};
}

// Only the position counts, as in `Submit`: turning or scaling the object does not change the
// ground.
Bounds TerrainRenderer::WorldBounds() const {
  return {localBounds.min + Object().Position(), localBounds.max + Object().Position()};
}

// Vertices are laid row by row with x running fastest, which the index sums in `AddTriangles` rely
// on. `mottling` is baked in here, so a later change to it does not show.
void TerrainRenderer::BuildSurface() {
  const glm::ivec2 points(data->CellsX() + 1, data->CellsZ() + 1);
  RandomStream random;
  surface.vertices.reserve(data->Heights().size());
  for (int z = 0; z < points.y; ++z) {
    for (int x = 0; x < points.x; ++x) {
      // The slope over two cells: on cells of 1 m, ground that rises 1 m per cell along x gives
      // (-2, 2, 0), which leans away from the rise. On the rim this asks for heights outside the
      // grid.
      const Vec3 normal(data->Height(x - 1, z) - data->Height(x + 1, z), 2 * data->CellSize(),
                        data->Height(x, z - 1) - data->Height(x, z + 1));
      surface.vertices.push_back({data->Point(x, z), Normalized(normal),
                                  kWhite.Shaded(1 + random.Float(-mottling, mottling)),
                                  Vec2(x, z) / Vec2(points - 1)});
    }
  }
  // Colour comes from a texture, so that tracks and shores keep their shape at every level.
  OwnMaterial()->SetTexture(Material::kMainTexture, PaintCover(*data, mottling));
}

void TerrainRenderer::BuildChunks() {
  // Rounded up, so that 40 cells make 3 chunks, the last of them only partly filled. `StepAt`
  // finds chunks by this row length, so they must be added row by row.
  chunksAcross = (data->CellsX() + kChunkCells - 1) / kChunkCells;
  for (int firstZ = 0; firstZ < data->CellsZ(); firstZ += kChunkCells) {
    for (int firstX = 0; firstX < data->CellsX(); firstX += kChunkCells) {
      Chunk& chunk = chunks.emplace_back(glm::ivec2(firstX, firstZ));
      // The end is included, so neighbouring chunks both count the points on their shared border.
      for (int z = firstZ; z <= std::min(firstZ + kChunkCells, data->CellsZ()); ++z) {
        for (int x = firstX; x <= std::min(firstX + kChunkCells, data->CellsX()); ++x) {
          chunk.bounds.Include(data->Point(x, z));
          // Level 0 draws every point, and its error stays 0.
          for (int level = 1; level < kLevels; ++level) {
            const float error = data->Height(x, z) - CoarseHeight(*data, {x, z}, 1 << level);
            chunk.errors[level] = std::max(chunk.errors[level], std::abs(error));
          }
        }
      }
    }
  }
}

// The step of the chunk that holds this cell. Beside the ground there is no neighbour to match,
// and the caller's own value comes back.
int TerrainRenderer::StepAt(glm::ivec2 point, int otherwise) const {
  if (point.x < 0 || point.y < 0 || point.x >= data->CellsX() || point.y >= data->CellsZ()) {
    return otherwise;
  }
  return chunks[point.y / kChunkCells * chunksAcross + point.x / kChunkCells].step;
}

// Every chunk must have its step for this view by now, those out of view included.
void TerrainRenderer::AddTriangles(const Chunk& chunk, std::vector<uint32_t>& indices) const {
  const int step = chunk.step;
  const auto edgeStep = [&](int x, int z) {
    // Only the finer side gives way; the coarser one keeps its own points.
    return std::max(step, StepAt(chunk.first + glm::ivec2(x, z), step));
  };
  const int west = edgeStep(-1, 0), east = edgeStep(kChunkCells, 0);
  const int south = edgeStep(0, -1), north = edgeStep(0, kChunkCells);
  // On the edge with a coarser neighbour, points fall back onto the neighbour's, leaving no crack.
  const auto indexOf = [&](int x, int z) -> uint32_t {
    // With step 1 beside a western neighbour of step 4, the border points at z 4 to 7 all become
    // 4. Where the ground ends within a chunk, the `min` pulls points back to the rim: of 40
    // cells, the chunk from 32 reaches 48 and is held at 40.
    const int alongZ = x == 0 ? west : x == kChunkCells ? east : 1;
    const int alongX = z == 0 ? south : z == kChunkCells ? north : 1;
    return std::min(chunk.first.y + z - z % alongZ, data->CellsZ()) * (data->CellsX() + 1) +
           std::min(chunk.first.x + x - x % alongX, data->CellsX());
  };
  const auto add = [&](uint32_t a, uint32_t b, uint32_t c) {
    // Points pulled together leave triangles without area, which are dropped.
    if (a != b && b != c && a != c) indices.insert(indices.end(), {a, b, c});
  };
  for (int z = 0; z < kChunkCells; z += step) {
    for (int x = 0; x < kChunkCells; x += step) {
      // The last corner gives a facet its shade.
      add(indexOf(x, z + step), indexOf(x + step, z), indexOf(x, z));
      add(indexOf(x + step, z), indexOf(x, z + step), indexOf(x + step, z + step));
    }
  }
}

void TerrainRenderer::Submit(DrawQueue& queue) {
  if (!data) return;
  if (chunks.empty()) {
    BuildSurface();
    BuildChunks();
  }
  const Vec3 origin = Object().Position();
  std::vector<std::pair<DrawItem, const Chunk*>> seen;
  for (Chunk& chunk : chunks) {
    const Bounds bounds{chunk.bounds.min + origin, chunk.bounds.max + origin};
    // Zoom counts as coming closer: 100 m away at zoom 2 is treated as 50 m.
    const float distance = queue.view.DistanceTo(bounds) / queue.view.zoom;
    int level = 0;
    // The next level must pass both tests, and the first failure ends the climb. With cells of 1 m
    // and the default tolerance, a chunk 100 m away may be off by 0.3 m and have facets of 7 m, so
    // step 4 can pass and step 8 cannot.
    while (level + 1 < kLevels && chunk.errors[level + 1] <= distance * tolerance &&
           (2 << level) * data->CellSize() <= distance * kLargestFacet) {
      ++level;
    }
    // Set even for chunks out of view, as a visible neighbour fits its edge to this step.
    chunk.step = 1 << level;
    if (queue.view.Sees(bounds, Object().Layer())) {
      seen.emplace_back(queue.ItemFor(*this, surface, bounds), &chunk);
    }
  }
  // Nearest first, so that near ground is drawn before what it covers, and each joined item starts
  // from its nearest chunk.
  std::ranges::sort(seen, {}, [](const auto& entry) { return entry.first.distance; });

  std::array<DrawItem, 4> byLight;
  for (const auto& [item, chunk] : seen) {
    // One item for each mix of light: 0 for neither, 1 for shadowed, 2 for lamplit, 3 for both. An
    // item without a mesh has not been used yet.
    DrawItem& joined = byLight[2 * item.lamplit + item.shadowed];
    if (!joined.mesh) joined = item;
    AddTriangles(*chunk, joined.indices);
  }
  for (DrawItem& item : byLight) {
    if (item.indices.empty()) continue;
    item.instances = {{Compose(origin)}};
    queue.AddParts(*this, std::move(item));
  }
}

// False is the cautious answer, given whenever the ground cannot be shown to cover the box.
bool TerrainRenderer::Hides(const Bounds& box, Vec3 eye) const {
  if (!data || box.IsEmpty() || Length(box.Size()) > kLargestHidden) return false;
  const Vec3 origin = Object().Position();
  const auto groundAt = [&](Vec3 point) -> std::optional<float> {
    const Vec2 place(point.x - origin.x, point.z - origin.z);
    if (place.x < 0 || place.y < 0 || place.x > data->Size().x || place.y > data->Size().y) {
      return std::nullopt;
    }
    return origin.y + data->SampleHeight(place);
  };
  const std::optional<float> underEye = groundAt(eye);
  // From below the ground, samples near the eye would lie under it and make everything seem
  // covered.
  if (underEye && *underEye > eye.y) return false;

  const auto isCovered = [&](Vec3 top) {
    const Vec3 way = top - eye;
    // About one sample a cell, measured level: 10 m over cells of 2 m gives 5, of which 1 to 4 are
    // looked at, leaving out the eye and the top itself. Tops less than two cells away get no
    // sample and count as uncovered.
    const int samples = std::clamp(static_cast<int>(Length(Vec2(way.x, way.z)) / data->CellSize()),
                                   1, kMostSightSamples);
    for (int i = 1; i < samples; ++i) {
      const Vec3 point = eye + way * (static_cast<float>(i) / samples);
      const std::optional<float> ground = groundAt(point);
      // The drawn ground may be lower than the data by this much, 0.3 m at 100 m by default, so a
      // narrower cover does not count.
      if (ground && *ground - tolerance * Distance(eye, point) > point.y) return true;
    }
    return false;
  };
  const Vec3 center = box.Center();
  const Vec3 tops[] = {{center.x, box.max.y, center.z},
                       {box.min.x, box.max.y, box.min.z},
                       {box.max.x, box.max.y, box.min.z},
                       {box.min.x, box.max.y, box.max.z},
                       {box.max.x, box.max.y, box.max.z}};
  return std::ranges::all_of(tops, isCovered);
}

}  // namespace tarvik
