/*
 * Decides where a land's growths, grass and flowers stand, then builds them in the scene. The
 * constructor draws random places for each growth of the biome, drops those where the ground does
 * not suit it, and keeps the rest as matrices and tints. Plant() only reads those lists: it makes
 * one instanced renderer for each stand and adds colliders for trees and rocks. Grass and flowers
 * take another way, over a loose grid, and get no colliders.
 */
#include "content/levels/world/vegetation.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <tuple>

#include "hunt/layers.h"
#include "platform/math/noise.h"
#include "platform/math/random.h"
#include "platform/physics/collider.h"

namespace tarvik {
namespace {

using enum Biome::Growth::Kind;

// There are 10,000 square metres to a hectare, so the biome's densities count as growths per
// hectare: a level 500 m on a side would have 25 hectares.
constexpr float kHectares = Level::kSize * Level::kSize / 10'000;
/// Metres from the middle of the track that stay free for a car and its trailer.
constexpr float kTrackClearance = 9.5f;
constexpr float kGrassSpacing = 4.2f;  ///< metres between patches
constexpr float kTrunkHeight = 7;      ///< metres at scale 1

// Solid growths keep farther from the track, go on the Scenery layer and get colliders in
// AddColliders().
bool IsSolid(const Biome::Growth& growth) { return growth.kind == Tree || growth.kind == Rock; }

// Expects a point on the ground, since its y is taken as the height of the ground there.
bool CanStand(const Land& land, const Biome::Growth& growth, Vec3 point) {
  const Vec2 place = PlaceOf(point);
  const float height = point.y - Land::kWaterLevel;
  // Reeds live in a narrow band, from 0.45 m under the water to 0.25 m above it. The noise breaks
  // that band into clumps along the shore. They return here, so the slope and glade tests below do
  // not touch them.
  if (growth.kind == Reed) {
    return height > -0.45f && height < 0.25f && land.FromTrack(place) > 7 &&
           Noise(place / 17.f, 8) > -0.05f;
  }
  // Rocks may lie in up to half a metre of water, while the others need ground at least 0.8 m
  // above it.
  if (height < (growth.kind == Rock ? -0.5f : 0.8f)) return false;
  if (land.FromTrack(place) < (IsSolid(growth) ? kTrackClearance : 6.5f)) return false;
  // The normal's y is the cosine of the slope, so rocks hold on up to about 47 degrees and the
  // others up to about 40.
  if (land.Ground()->SampleNormal(place).y < (growth.kind == Rock ? 0.68f : 0.76f)) return false;
  // Trees alone have an upper limit: with heightsFrom at 40 none stands more than 54 m above the
  // water.
  if (growth.kind == Tree && height > land.biome.heightsFrom * 1.35f) return false;
  return !land.IsGlade(place);
}

// Makes as many attempts as the denser of the two densities asks for, then thins them by the
// woodedness of each place. With 10 per hectare in the open and 40 in the woods there are 40
// attempts per hectare, and a half wooded place keeps 25 of 40. If both densities are zero the
// loop never runs, so nothing is divided by zero.
std::vector<MeshInstance> Strew(const Land& land, const Biome::Growth& growth,
                                RandomStream random) {
  std::vector<MeshInstance> copies;
  const float densest = std::max(growth.inTheOpen, growth.inTheWoods);
  for (int attempt = 0; attempt < densest * kHectares; ++attempt) {
    const Vec2 place{random.Float(0, Level::kSize), random.Float(0, Level::kSize)};
    if (!random.Chance(Lerp(growth.inTheOpen, growth.inTheWoods, land.Woodedness(place)) / densest))
      continue;
    const Vec3 point = land.OnGround(place);
    // A refused place is not drawn again, so the densities are upper limits that wet or steep land
    // falls short of.
    if (!CanStand(land, growth, point)) continue;
    // Every draw comes from the one stream, so a draw added or moved here changes all the copies
    // after it.
    const Quat turn = Euler(0, random.Float(0, 360), 0);
    // Most rocks are small.
    const float size = Lerp(growth.smallest, growth.largest,
                            std::pow(random.Float(), growth.kind == Rock ? 2.5f : 1));
    const float shade = random.Float(0.92f, 1.08f);
    // Green stays at 1 while red and blue vary, which shifts leaves between warmer and cooler
    // greens. Rocks and snowy biomes vary in brightness alone.
    const Color hue = growth.kind == Rock || land.biome.snows
                          ? kWhite
                          : Color{random.Float(0.88f, 1.12f), 1, random.Float(0.88f, 1.02f)};
    copies.push_back({Compose(point, turn, Vec3(size)), hue.Shaded(shade)});
  }
  return copies;
}

/// The crown of a tree at scale 1, for the hull round it: all that it draws above its trunk's
/// collider, or from its lowest leaf up, where it first spreads beyond twice its girth from the
/// trunk. It is drawn in a little towards the middle, since the hull also fills the gaps between
/// the leaves.
std::shared_ptr<Mesh> CrownOf(const Biome::Growth& tree, const Mesh& model) {
  constexpr float kDrawnIn = 0.85f;
  // The search can only lower this, so a tree that spreads first above its trunk's collider still
  // starts its crown at 7 m.
  float lowest = kTrunkHeight;
  for (const Vertex& vertex : model.vertices) {
    if (Length(PlaceOf(vertex.position)) > 2 * tree.girth)
      lowest = std::min(lowest, vertex.position.y);
  }
  // Each corner once, since a hull is made of them for every tree.
  auto crown = std::make_shared<Mesh>();
  std::map<std::tuple<float, float, float>, uint32_t> corners;
  for (size_t i = 0; i + 2 < model.indices.size(); i += 3) {
    const auto corner = [&](size_t k) { return model.vertices[model.indices[i + k]].position; };
    // A triangle that reaches below the crown with even one corner is left out whole.
    if (std::min({corner(0).y, corner(1).y, corner(2).y}) < lowest) continue;
    for (size_t k = 0; k < 3; ++k) {
      const Vec3 point = corner(k);
      // The size is read before the corner is added, so it is the new corner's index. A corner met
      // before keeps the index it had.
      const auto [found, isNew] =
          corners.try_emplace({point.x, point.y, point.z}, crown->vertices.size());
      if (isNew) crown->vertices.push_back({point});
      crown->indices.push_back(found->second);
    }
  }
  // Only x and z move towards the middle: a leaf 4 m out comes in to 3.4 m, and the crown keeps
  // its height.
  const Vec3 middle = crown->LocalBounds().Center();
  for (Vertex& vertex : crown->vertices) {
    Vec3& point = vertex.position;
    point = {Lerp(middle.x, point.x, kDrawnIn), point.y, Lerp(middle.z, point.z, kDrawnIn)};
  }
  crown->MarkChanged();
  return crown;
}

void AddColliders(SceneObject& parent, const Vegetation::Stand& stand) {
  const bool isTree = stand.growth.kind == Tree;
  // Its look from a middle distance, at which a scope is most used, has a fraction of the corners
  // of the nearest, and each tree's hull is made of them all.
  const Plants::Details& looks = stand.model;
  const std::shared_ptr<Mesh> crown =
      isTree ? CrownOf(stand.growth, *looks[std::min<size_t>(1, looks.size() - 1)].mesh) : nullptr;
  for (const MeshInstance& copy : stand.copies) {
    const Vec3 foot = copy.matrix[3];
    // Copies beyond the walls are still drawn, but get no colliders.
    if (!Land::IsWithinWalls(PlaceOf(foot))) continue;
    // Copies are scaled evenly, so the length of one column of the matrix is the scale.
    const float size = Length(Vec3(copy.matrix[0]));
    const float radius = stand.growth.girth * size;
    const float top =
        isTree ? kTrunkHeight * size : stand.model.front().mesh->LocalBounds().max.y * size * 0.9f;
    // The capsule runs from one radius below the foot to the top, which buries its round end. A
    // trunk with a radius of 0.3 m and its top at 7 m is 7.3 m high with its centre at 3.35 m.
    parent.AddChild("Solid", foot)
        .Add<CapsuleCollider>(radius, top + radius, kUp * (top - radius) / 2.f);
    if (!crown || crown->indices.empty()) continue;
    // The hull is shared at scale 1, so each copy's turn and size have to be put on the object
    // that holds it.
    parent.AddChild("Crown", foot, LookRotation(Vec3(copy.matrix[2])))
        .SetLocalScale(Vec3(size))
        .SetLayer(Layer::Crown)
        .Add<MeshCollider>(crown, true);
  }
}

void Carpet(SceneObject& parent, const char* name, Plants::Details model,
            const std::vector<MeshInstance>& patches) {
  auto blades = Material::Lit();
  blades->twoSided = true;
  blades->SetFloat(Material::kSway, 0.12f);
  auto& carpet = parent.AddChild(name)
                     .SetLayer(Layer::Foliage)
                     .Add<InstancedRenderer>(std::move(model), blades);
  carpet.castsShadows = false;
  carpet.receivesShadows = true;
  for (const MeshInstance& patch : patches) carpet.Add(patch.matrix, patch.tint);
}

}  // namespace

Vegetation::Vegetation(const Land& land) {
  const Biome& biome = land.biome;
  for (const Biome::Growth& growth : biome.growths) {
    // The seed is the growth's position in the list, counted from 1. A growth inserted before
    // others therefore moves all those behind it to new places.
    stands.push_back(
        {growth, growth.model(), Strew(land, growth, RandomStream(stands.size() + 1))});
  }

  const TerrainData& ground = *land.Ground();
  RandomStream random;
  for (float z = Land::kMargin; z < Level::kSize - Land::kMargin; z += kGrassSpacing) {
    for (float x = Land::kMargin; x < Level::kSize - Land::kMargin; x += kGrassSpacing) {
      // Each patch strays up to half a spacing, 2.1 m, from its grid point, which hides the rows.
      const Vec2 place = Vec2(x, z) + random.InsideCircle() * kGrassSpacing / 2.f;
      // Full woods halve the grass: a share of 0.8 in the open becomes 0.4 there.
      if (!random.Chance(biome.grassShare * (1 - 0.5f * land.Woodedness(place)))) continue;
      const Vec3 point = land.OnGround(place), normal = ground.SampleNormal(place);
      if (point.y < Land::kWaterLevel + 0.6f || normal.y < 0.86f || land.FromTrack(place) < 4.6f ||
          land.IsYard(place))
        continue;
      // The patch is first spun about its own upright axis and then tilted to the slope, so the
      // spin never leans it off the ground.
      const Quat turn = FromToRotation(kUp, normal) * AngleAxis(random.Float(0, 360), kUp);
      const Mat4 matrix =
          Compose(point, turn, {1, biome.grassHeight * random.Float(0.7f, 1.25f), 1});
      const glm::ivec2 nearest = glm::round(place / Land::kCellSize);
      grass.push_back({matrix, ground.ColorAt(nearest.x, nearest.y) * biome.grassTint});
      // An alpha of zero marks a biome without flowers. Flowers reuse the matrix of the grass
      // patch they grow in.
      if (biome.flowers.a > 0 && land.Woodedness(place) < 0.3f && random.Chance(0.3f)) {
        flowers.push_back({matrix, random.Chance(0.3f) ? Color::Hex(0xc9a6ee) : biome.flowers});
      }
    }
  }
}

void Vegetation::Plant() const {
  SceneObject& nature = SceneObject::Create("Nature");
  for (const Stand& stand : stands) {
    const bool solid = IsSolid(stand.growth);
    SceneObject& object =
        nature.AddChild(stand.growth.name).SetLayer(solid ? Layer::Scenery : Layer::Foliage);
    auto& renderer = object.Add<InstancedRenderer>(stand.model);
    renderer.castsShadows = stand.growth.kind != Reed;
    for (const MeshInstance& copy : stand.copies) renderer.Add(copy.matrix, copy.tint);
    if (solid) AddColliders(object, stand);
  }
  Carpet(nature, "Grass", Plants::Grass(), grass);
  if (!flowers.empty()) Carpet(nature, "Flowers", Plants::Flowers(), flowers);
}

}  // namespace tarvik
