/*
 * Makes two pictures of the land: a map seen from above and a small model of a biome. PaintMap
 * colours each pixel through GroundColor and then dabs the trees over it, so the ground must come
 * first. BuildDiorama needs no Land and builds its slab, plants and animal from the biome alone.
 */
#include "content/levels/world/pictures.h"

#include "content/art/animals/animal_model.h"
#include "content/art/art_cache.h"
#include "platform/render/texture.h"

namespace tarvik {
namespace {

// Blends the covers of the four grid points round the place, then tints it for water or shades it
// for slope. Water hides more of the bed with depth: 60% at the shore, 90% at 2 m.
Color GroundColor(const Land& land, Vec2 place) {
  const TerrainData& ground = *land.Ground();
  const glm::ivec2 cell = place / Land::kCellSize;
  const Vec2 part = place / Land::kCellSize - Vec2(cell);
  const auto row = [&](int z) {
    return Lerp(ground.ColorAt(cell.x, z), ground.ColorAt(cell.x + 1, z), part.x);
  };
  const Color cover = Lerp(row(cell.y), row(cell.y + 1), part.y);
  const float depth = Land::kWaterLevel - ground.SampleHeight(place);
  if (depth > 0) return Lerp(cover, land.biome.water.WithAlpha(1), 0.6f + depth * 0.15f);
  const Vec3 fromNorthWest = Normalized(Vec3(-1, 1.4f, 1));
  // Level ground comes out at almost exactly 1 and keeps its own colour; slopes towards the light
  // brighten to 1.08 at most and those turned away darken to 0.55. Land beyond the walls is dimmed
  // by a further fifth.
  const float shade =
      Clamp(0.55f + 0.64f * Dot(ground.SampleNormal(place), fromNorthWest), 0.55f, 1.08f);
  return cover.Shaded(Land::IsWithinWalls(place) ? shade : shade * 0.8f);
}

/// The colour of the model's highest point.
Color CrownColor(const Mesh& tree) {
  return std::ranges::max(tree.vertices, {}, [](const Vertex& vertex) { return vertex.position.y; })
      .color;
}

}  // namespace

void PaintMap(Texture& map, const Land& land, const Vegetation& vegetation) {
  map.Paint([&](Vec2 uv) { return GroundColor(land, uv * Level::kSize); });
  for (const Vegetation::Stand& stand : vegetation.stands) {
    if (stand.growth.kind != Biome::Growth::Kind::Tree) continue;
    const Color crown = CrownColor(*stand.model.back().mesh);
    for (const MeshInstance& tree : stand.copies) {
      const glm::ivec2 pixel =
          PlaceOf(tree.matrix[3]) / Level::kSize * Vec2(map.Width(), map.Height());
      // Two by two pixels, each 8% darker than the last: full, 0.92, 0.84 and 0.76. The crown
      // covers 70% of what is there, so trees that overlap mix.
      for (int i = 0; i < 4; ++i) {
        const int x = pixel.x + i % 2, y = pixel.y - i / 2;
        map.SetPixel(x, y, Lerp(map.Pixel(x, y), crown.Shaded(1 - 0.08f * i), 0.7f));
      }
    }
  }
}

void BuildDiorama(SceneObject& root, const Biome& biome, const std::string& species) {
  const auto cover = [&](Biome::Cover which) { return biome.covers[which].color; };
  MeshBuilder slab;
  slab.Paint(cover(Biome::kOpen)).Cone(-kUp * 0.5f, kZero, 14.2f, 14, 14);
  slab.Paint(cover(Biome::kCliffs)).Cone(-kUp * 2.f, -kUp * 0.5f, 12.4f, 14, 14).Mottle(0.08f);
  slab.Paint(cover(Biome::kShore)).Ellipsoid({6.5f, 0, -4}, {5.6f, 0.08f, 5}, 9, 3);
  // Set 0.08 higher than the shore and 0.8 smaller all round, so that a rim of sand shows.
  slab.Paint(biome.water.WithAlpha(1)).Ellipsoid({6.5f, 0.08f, -4}, {4.8f, 0.08f, 4.2f}, 9, 3);
  if (biome.snows) {
    slab.Paint(cover(Biome::kCliffs)).Cone({1, 0, 6.5f}, {1, 7, 6.5f}, 6.8f, 2.9f, 7).Mottle(0.1f);
    // Takes over at the rock's top with the same radius of 2.9, so that the cap joins without a
    // ledge.
    slab.Paint(cover(Biome::kHeights)).Cone({1, 7, 6.5f}, {1, 12, 6.5f}, 2.9f, 0, 7);
  }
  root.Add<MeshRenderer>(slab.Build());

  struct Planting {
    size_t growth;
    Vec2 place;
    float size;
  };
  // `growth` indexes the biome's growths, so a biome needs at least four of them.
  constexpr Planting kPlantings[] = {
      {0, {-9, 4}, 0.85f},      {0, {-4.5f, 9}, 0.95f}, {0, {8.5f, 6}, 0.8f}, {1, {5, 10.5f}, 0.8f},
      {2, {11.5f, 1.5f}, 0.7f}, {3, {-11, -3}, 1.2f},   {2, {-1, 5}, 0.7f}};
  for (const auto& [growth, place, size] : kPlantings) {
    root.AddChild("Plant", {place.x, 0, place.y})
        .SetLocalScale(Vec3(size))
        .Add<MeshRenderer>(biome.growths[growth].model().front().mesh);
  }
  // Larger than life, or it would be lost among the trees.
  SceneObject& game = root.AddChild("Game", {-2, 0, -6.5f}, Euler(0, 138, 0));
  // Scales whatever the species measures to a height of 7.5: a model 1.5 high grows fivefold. The
  // model is built and measured before the scale is set.
  game.SetLocalScale(Vec3(7.5f / BuildAnimalModel(game, species).extent.Size().y));
}

}  // namespace tarvik
