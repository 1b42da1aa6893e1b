/*
 * Builds the forest level from a few functions of a ground position, for its height, its distance
 * to the track and how wooded it is, so that the terrain, its paint and its plants agree with one
 * another. The ground is shaped and painted first; the strewing of plants then samples it for
 * footing and to keep off water, track and steep slopes. The random streams have repeatable seeds,
 * so each build strews the same forest. Lake, light and camera follow as objects of their own.
 */
#include "content/levels/forest.h"

#include <cmath>

#include "content/art/nature/plants.h"
#include "hunt/layers.h"
#include "platform/math/noise.h"
#include "platform/math/random.h"
#include "platform/physics/terrain.h"
#include "platform/render/camera.h"
#include "platform/render/environment.h"
#include "platform/render/light.h"
#include "platform/render/mesh_builder.h"
#include "platform/render/terrain_renderer.h"

namespace tarvik {
namespace {

constexpr int kCells = 256;
constexpr float kCellSize = 4;  ///< metres
// 256 cells of 4 metres make 1024 metres a side, with 257 grid points along each edge.
constexpr float kSize = kCells * kCellSize;
// Places on the ground are Vec2s in metres, whose y is the world's z.
constexpr Vec2 kLake{540, 560};
constexpr float kLakeRadius = 62;
constexpr float kWaterLevel = 0;
constexpr Vec2 kLookout{492, 418};
/// The open slope between the lookout and the lake.
constexpr Vec2 kGlade{506, 444};

constexpr Color kAutumnLeaves = Color::Hex(0xd99c3c);

// The values follow the order of the texture list in ShapeGround; change both together.
enum Cover { kMeadow, kDryGrass, kForestFloor, kTrack, kSand, kRock };

float HeightAt(Vec2 place) {
  const float hills = 13 + 20 * FractalNoise(place / 190.f, 4, 1);
  // The noise bends the distance itself, so that the shore and the foot of the ridges are not
  // perfect circles.
  const float fromLake = Distance(place, kLake) + 26 * Noise(place / 70.f, 2);
  const float ridges =
      SmoothStep(170, 480, fromLake) * (62 + 46 * FractalNoise(place / 130.f, 3, 3));
  const float lookout = 7 * (1 - SmoothStep(0, 70, Distance(place, kLookout)));
  // The lake bed lies at -5 up to 18.6 metres from the middle and blends into the hills by 161.
  // Holding the hills to at least 3 keeps low noise from sinking the land beyond below the water.
  return Lerp(-5, std::max(hills, 3.f),
              SmoothStep(kLakeRadius * 0.3f, kLakeRadius * 2.6f, fromLake)) +
         ridges + lookout;
}

/// Metres to the track that winds north past the lake's western shore.
float FromTrack(Vec2 place) {
  const float north = place.y - kLookout.y;
  // Measured along x alone, which is cheap but more than the true distance where the track runs
  // aslant. At the lookout's own z the track's middle is at x = 488, 4 metres from the camera.
  return std::abs(place.x -
                  (kLookout.x - 4 - 62 * std::sin(north / 95) + 9 * std::sin(north / 17)));
}

/// 0 in the clearings, 1 in the thick of the woods.
float Woodedness(Vec2 place) {
  // The second factor clears the glade whatever the noise says: 0 within 20 metres of its middle,
  // and no effect from 36 on.
  return SmoothStep(-0.22f, 0.15f, FractalNoise(place / 110.f, 2, 4)) *
         SmoothStep(20, 36, Distance(place, kGlade));
}

std::shared_ptr<TerrainData> ShapeGround() {
  auto ground = std::make_shared<TerrainData>(
      kCells, kCells, kCellSize,
      std::vector<TerrainTexture>{{"Meadow", Color::Hex(0x7a9f4a)},
                                  {"DryGrass", Color::Hex(0x9ea850)},
                                  {"ForestFloor", Color::Hex(0x587f3c)},
                                  {"Track", Color::Hex(0xa88c64)},
                                  {"Sand", Color::Hex(0xd2c08c)},
                                  {"Rock", Color::Hex(0x8d8a7e)}});
  // Must come before the painting, which reads heights and normals back from the ground.
  ground->Shape(HeightAt);
  for (int z = 0; z <= kCells; ++z) {
    for (int x = 0; x <= kCells; ++x) {
      const Vec2 place = Vec2(x, z) * kCellSize;
      ground->Paint(x, z, kDryGrass, SmoothStep(0, 0.5f, FractalNoise(place / 34.f, 2, 5)));
      ground->Paint(x, z, kForestFloor, 0.8f * Woodedness(place));
      // The normal's y is the cosine of the slope: bare rock from about 44 degrees, none below
      // about 35.
      ground->Paint(x, z, kRock, 1 - SmoothStep(0.72f, 0.82f, ground->SampleNormal(place).y));
      ground->Paint(x, z, kTrack, 1 - SmoothStep(0.5f, 5, FromTrack(place)));
      ground->Paint(x, z, kSand, 1 - SmoothStep(0.3f, 1.3f, ground->Height(x, z) - kWaterLevel));
    }
  }
  return ground;
}

/// One kind of thing strewn over the level.
struct Strewing {
  const char* name;
  Plants::Details details;
  int layer;
  // Places tried, not copies made: chance, bare ground and the glade all thin them out.
  int attempts;
  float inClearings, inWoods;  ///< the chance that an attempt takes root
  float smallest, largest;     ///< scales
  float keepsOffGlade = 0;     ///< metres
};

/// Where there is no room for anything to grow.
bool IsBare(const TerrainData& ground, Vec2 place, float fromTrack) {
  // The last test rejects slopes steeper than about 39 degrees.
  return FromTrack(place) < fromTrack || ground.SampleHeight(place) < kWaterLevel + 0.9f ||
         ground.SampleNormal(place).y < 0.78f;
}

void Strew(SceneObject& parent, const TerrainData& ground, const Strewing& kind) {
  auto& copies =
      parent.AddChild(kind.name).SetLayer(kind.layer).Add<InstancedRenderer>(kind.details);
  // The child just added counts too, so each kind has a seed of its own. Reordering the kinds, or
  // putting one in between, changes where they grow.
  RandomStream random(parent.ChildCount());
  for (int attempt = 0; attempt < kind.attempts; ++attempt) {
    const Vec2 place{random.Float(0, kSize), random.Float(0, kSize)};
    // For spruces at a woodedness of 0.5 the chance is halfway from 0.02 to 0.9, that is 0.46.
    if (!random.Chance(Lerp(kind.inClearings, kind.inWoods, Woodedness(place))) ||
        IsBare(ground, place, 5) || Distance(place, kGlade) < kind.keepsOffGlade) {
      continue;
    }
    const Quat turn = Euler(0, random.Float(0, 360), 0);
    const Vec3 scale(random.Float(kind.smallest, kind.largest));
    copies.Add(
        Compose({place.x, ground.SampleHeight(place), place.y}, turn, scale),
        {random.Float(0.85f, 1.15f), random.Float(0.92f, 1.08f), random.Float(0.88f, 1.02f)});
  }
}

void SowGrass(SceneObject& parent, const TerrainData& ground) {
  constexpr int kClumps = 20000, kTuftsInClump = 7;
  auto blades = Material::Lit();
  blades->twoSided = true;
  blades->SetFloat(Material::kSway, 0.12f);
  auto& grass = parent.AddChild("Grass")
                    .SetLayer(Layer::Foliage)
                    .Add<InstancedRenderer>(Plants::Grass(), blades);
  grass.castsShadows = false;
  grass.receivesShadows = true;
  RandomStream random(11);
  for (int clump = 0; clump < kClumps; ++clump) {
    const Vec2 middle{random.Float(0, kSize), random.Float(0, kSize)};
    // Only the clump's middle is tested, so its tufts may stray a little nearer to the track or
    // the water.
    if (IsBare(ground, middle, 5)) continue;
    // The nearest grid point, at most 256 and so still on the grid. The whole clump takes the
    // ground's colour there, which blends it into the paint.
    const glm::ivec2 point = glm::round(middle / kCellSize);
    for (int tuft = 0; tuft < kTuftsInClump; ++tuft) {
      const Vec2 place = middle + random.InsideCircle() * 3.f;
      const Quat turn = Euler(0, random.Float(0, 360), 0);
      grass.Add(Compose({place.x, ground.SampleHeight(place), place.y}, turn,
                        Vec3(random.Float(0.8f, 1.5f))),
                ground.ColorAt(point.x, point.y));
    }
  }
}

void AddNature(const TerrainData& ground) {
  SceneObject& nature = SceneObject::Create("Nature");
  const Strewing kinds[] = {
      {"Spruces", Plants::Spruce(), Layer::Scenery, 9000, 0.02f, 0.9f, 0.75f, 1.5f, 20},
      {"Birches", Plants::Birch(Color::Hex(0x8fb648)), Layer::Scenery, 2600, 0.2f, 0.45f, 0.8f,
       1.3f, 20},
      {"AutumnBirches", Plants::Birch(kAutumnLeaves), Layer::Scenery, 1500, 0.2f, 0.35f, 0.8f, 1.2f,
       20},
      {"Boulders", Plants::Boulder(), Layer::Scenery, 2200, 0.7f, 0.5f, 0.4f, 1.9f},
      {"Bushes", Plants::Bush(), Layer::Foliage, 5000, 0.5f, 0.7f, 0.6f, 1.4f},
  };
  for (const Strewing& kind : kinds) Strew(nature, ground, kind);
  SowGrass(nature, ground);
}

/// A few trees set by hand, which frame the view from the lookout and shade the glade.
void PlantLookoutTrees(const Terrain& terrain) {
  // These skip the tests in Strew: the birch stands about 11 metres from the glade's middle, where
  // no strewn tree may.
  const auto plant = [&](const char* name, const Plants::Details& details, Vec2 fromLookout) {
    const Vec2 place = kLookout + fromLookout;
    SceneObject::Create(name)
        .SetLayer(Layer::Scenery)
        .Add<InstancedRenderer>(details)
        .Add(Compose(terrain.OnGround({place.x, 0, place.y})));
  };
  plant("LookoutBirch", Plants::Birch(kAutumnLeaves), {15.5f, 15});
  plant("LookoutSpruce", Plants::Spruce(), {15, 4});
}

void AddLake() {
  // Half the side of a square sheet, about 136 metres. It runs on under the rising land, so that
  // the ground draws the shoreline: with hills of 13 it crosses the water level some 68 metres
  // out.
  const float reach = kLakeRadius * 2.2f;
  MeshBuilder sheet;
  sheet.Polygon({{-reach, 0, -reach}, {-reach, 0, reach}, {reach, 0, reach}, {reach, 0, -reach}});
  SceneObject::Create("Lake")
      .SetLayer(Layer::Water)
      .SetPosition({kLake.x, kWaterLevel, kLake.y})
      .Add<MeshRenderer>(sheet.Build(), Material::Water(Color::Hex(0x2b7fa0, 0.78f)));
}

void AddMorningLight() {
  Light& sun = SceneObject::Create("Sun")
                   .SetRotation(Euler(32, 300, 0))
                   .Add<Light>(Light::Kind::Directional);
  sun.color = Color::Hex(0xffe6bd);
  sun.intensity = 0.78f;
  Environment& environment = Environment::Current();
  environment.ambientIntensity = 0.66f;
  environment.fogColor = Color::Hex(0xc6dbe6);
  environment.fogDensity = 0.0026f;
}

void AddLookout(const Terrain& terrain) {
  SceneObject& eye = SceneObject::Create("Camera");
  eye.tag = Camera::kMainTag;
  // Eye height is taken from the finished ground, so the camera rises with the lookout's mound if
  // that is reshaped.
  eye.SetPosition(terrain.OnGround({kLookout.x, 0, kLookout.y}) + kUp * 2.2f);
  eye.SetRotation(Euler(4, 10, 0));
  eye.Add<Camera>();
}

}  // namespace

void BuildForest() {
  const std::shared_ptr<TerrainData> ground = ShapeGround();
  SceneObject& land = SceneObject::Create("Terrain").SetLayer(Layer::Ground);
  // Shares the data that the plants are sown on, so what stands on either has the same ground. The
  // trees set by hand and the camera need this component, and so come after it.
  const Terrain& terrain = land.Add<Terrain>(ground);
  land.Add<TerrainRenderer>();
  AddNature(*ground);
  PlantLookoutTrees(terrain);
  AddLake();
  AddMorningLight();
  AddLookout(terrain);
}

}  // namespace tarvik
