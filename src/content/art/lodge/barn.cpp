/*
 * Builds the barn as eight wall objects round `root`, each turned so that its own +z points to the
 * middle. BuildBarn goes round the sides, draws the shell of a wall and then calls that side's
 * furnishing function, which places pieces in the wall's own metres. The floor, the bay, the view
 * outside and the lighting follow once. Pieces go through Spot and Put, which enlarge them
 * together with their children, while AddShell adds no scale of its own. The random streams start
 * from constants, so shades and lengths do not depend on the run.
 */
#include "content/art/lodge/barn.h"

#include "content/art/animals/animal_model.h"
#include "content/art/art_cache.h"
#include "content/art/catalog_art.h"
#include "content/art/lodge/furniture.h"
#include "content/art/nature/plants.h"
#include "platform/core/time.h"
#include "platform/math/noise.h"
#include "platform/math/random.h"
#include "platform/render/environment.h"
#include "platform/render/light.h"
#include "platform/scene/component.h"

namespace tarvik {
namespace {

using namespace Furniture;

// Metres.
constexpr int kSides = 8;
// Half the side of an octagon: the factor is the tangent of 22.5 degrees, a hair over, which gives
// 4.56 m. It holds for eight sides only, so it has to change together with `kSides`.
constexpr float kHalfWall = kBarnReach * 0.4143f;
constexpr float kEaves = 6.6f;
constexpr float kPeak = 11;
constexpr float kCourse = 0.55f;  ///< the height of one log
constexpr float kHalfDoor = 2.7f;
// Whole courses, so that the opening ends between two logs: 8 of them make 4.4 m, and the eaves at
// 6.6 m are 12.
constexpr float kDoorHeight = 8 * kCourse;
/// The walls are far from the camera, so what stands along them is larger than life.
constexpr float kFurnitureScale = 1.3f;

/// Makes the flames on its object leap, and their light with them.
class Flicker : public Component {
 public:
  // The intensity that the light has now becomes the level to flicker about, so it must be set
  // before this is made.
  explicit Flicker(Light& light) : light(light), brightness(light.intensity) {}

 private:
  void OnFrame() override {
    const float leap = 1 + 0.22f * Noise(Vec2(Time::Now() * 6, 0.5f), 1);
    // Scale and intensity are set afresh from `leap` each frame, so nothing builds up. This
    // replaces any scale the object had; the flames get their size from their parent.
    Object().SetLocalScale({1, leap, 1});
    light->intensity = brightness * leap;
  }

  Ref<Light> light;
  float brightness;
};

// Covers the full square of 22 m, whose corners run on behind the slanting walls. A dark seam and
// a lighter board lie side by side at one height, without overlap.
void Floor(MeshBuilder& mesh) {
  constexpr float kBoard = 0.55f, kSeam = 0.025f;
  const auto slab = [&](Vec3 low, Vec3 high) {
    mesh.Polygon({low, {low.x, low.y, high.z}, high, {high.x, low.y, low.z}});
  };
  RandomStream random(4);
  for (float x = -kBarnReach; x < kBarnReach; x += kBoard) {
    // The loop has no step because `end` becomes the next `z`. The last board is cut to end
    // exactly at `kBarnReach`, which stops the loop.
    for (float z = -kBarnReach; z < kBarnReach;) {
      const float end = std::min(z + random.Float(2.5f, 5), kBarnReach);
      mesh.Paint(kTimber.Shaded(0.6f));
      slab({x + kBoard - kSeam, 0, z}, {x + kBoard, 0, end});
      mesh.Paint(Color::Hex(0x7F5C3E).Shaded(random.Float(0.86f, 1.1f)));
      slab({x, 0, z}, {x + kBoard - kSeam, 0, end});
      z = end;
    }
  }
}

/// The flagstones that the car stands on, inside a painted line.
void ParkingBay(MeshBuilder& mesh) {
  // The flags make a bay 4.4 m wide, from z = -11 at the door to 5.5. Boxes are centred on y = 0,
  // so the flags rise 6 mm above the floor and the line, twice as thick, 12 mm; at equal heights
  // the surfaces would flicker.
  constexpr float kFlag = 1.1f, kTop = 0.012f;
  constexpr int kAcross = 2, kAhead = 5, kBehind = 10;
  RandomStream random(6);
  for (int x = -kAcross; x < kAcross; ++x) {
    for (int z = -kBehind; z < kAhead; ++z) {
      mesh.Paint(kStone.Shaded(random.Float(0.72f, 0.86f)))
          .Box(Vec3(x + 0.5f, 0, z + 0.5f) * kFlag, {kFlag - 0.02f, kTop, kFlag - 0.02f});
    }
  }
  mesh.Paint(Color::Hex(0xE0A63C));
  mesh.Box({0, 0, kAhead * kFlag}, {2 * kAcross * kFlag + 0.12f, 2 * kTop, 0.12f});
  mesh.Mirrored([&] {
    mesh.Box(Vec3(kAcross, 0, (kAhead - kBehind) / 2.f) * kFlag,
             {0.12f, 2 * kTop, (kAhead + kBehind) * kFlag});
  });
}

// A wall is drawn from the middle of its foot, with the room towards +z.

void Logs(MeshBuilder& mesh, bool withDoor) {
  RandomStream random(7);
  for (float y = kCourse / 2; y < kEaves; y += kCourse) {
    // Without a door the halves reach from x = -0.1 to 4.66 and overlap in the middle. Beside the
    // door they begin at 2.6, where the jambs of DoorFrame, from 2.5 to 2.9, hide their ends.
    const float gap = withDoor && y < kDoorHeight ? kHalfDoor : 0;
    mesh.Paint(kPlank.Shaded(random.Float(0.78f, 0.98f))).Mirrored([&] {
      mesh.Box({(kHalfWall + gap) / 2, y, -0.25f}, {kHalfWall - gap + 0.2f, kCourse + 0.01f, 0.5f},
               0.09f);
    });
  }
}

/// The post at a wall's end, and the beams and the slice of roof that it carries.
void Frame(MeshBuilder& mesh) {
  // The peak lies `kBarnReach` into the room, above the barn's middle, so the slices of all the
  // walls meet there.
  const Vec3 corner{kHalfWall, kEaves - 0.15f, 0}, peak{0, kPeak, kBarnReach};
  mesh.Paint(kTimber.Shaded(0.8f)).Polygon({corner, peak, {-kHalfWall, corner.y, 0}}).AddBacks();
  // Post and rafter stand at the +x end only; the neighbouring wall brings those for the other
  // end.
  mesh.Paint(kTimber).Cylinder({kHalfWall, 0, 0}, corner, 0.42f);
  mesh.Beam(corner, peak, {0.35f, 0.6f});
  mesh.Box({0, kEaves - 0.9f, 0.1f}, {2 * kHalfWall, 0.35f, 0.3f});
  mesh.Mirrored([&] {
    mesh.Beam({kHalfWall, kEaves - 2.3f, 0.1f}, {kHalfWall - 1.5f, kEaves - 0.9f, 0.1f},
              Vec2(0.22f));
  });
  mesh.Paint(kStone).Cylinder({kHalfWall, 0, 0}, {kHalfWall, 0.7f, 0}, 0.56f).Mottle(0.1f);
}

/// A point of the string of bulbs that sags from post to post; `along` runs from -1 to 1.
Vec3 OnFestoon(float along) {
  // A parabola, 4.75 m up in the middle and 5.5 m at the ends.
  return {along * (kHalfWall - 0.3f), 4.75f + 0.75f * along * along, 0.75f};
}
constexpr int kBulbs = 10;

void Cable(MeshBuilder& mesh) {
  std::vector<Vec3> path;
  for (int i = 0; i <= kBulbs; ++i) path.push_back(OnFestoon(2.f * i / kBulbs - 1));
  mesh.Paint(kIron).Tube(path, 0.015f, 0.015f, 3);
}

void Bulbs(MeshBuilder& mesh, float radius) {
  for (int i = 0; i < kBulbs; ++i) {
    // The bulbs fall at -0.9, -0.7 and so on to 0.9, midway between the points that Cable joins.
    // BuildBarn draws them twice, the larger radius being the glow.
    mesh.Ellipsoid(OnFestoon((2.f * i + 1) / kBulbs - 1) - kUp * 0.09f, Vec3(radius), 6, 3);
  }
}

void DoorFrame(MeshBuilder& mesh) {
  mesh.Paint(kTimber).Box({0, kDoorHeight, 0}, {2 * kHalfDoor + 0.9f, 0.45f, 0.6f}, 0.04f);
  mesh.Mirrored([&] {
    mesh.Box({kHalfDoor, kDoorHeight / 2, 0}, {0.4f, kDoorHeight, 0.55f}, 0.04f);
  });
}

void WindowFrame(MeshBuilder& mesh) {
  mesh.Paint(kTimber).Box({0, -0.72f, 0.08f}, {1.5f, 0.1f, 0.24f});
  for (float at : {-1.f, 0.f, 1.f}) {
    const float width = at == 0 ? 0.05f : 0.11f;
    mesh.Box({at * 0.6f, 0, 0.05f}, {width, 1.4f, 0.1f});
    mesh.Box({0, at * 0.65f, 0.05f}, {1.3f, width, 0.09f});
  }
}

void EveningPanes(MeshBuilder& mesh) {
  constexpr int kBands = 8;
  for (int band = 0; band < kBands; ++band) {
    // The logs have no opening behind a window, so these bands paint a sky, warm at the sill and
    // blue at the top. `up` is the middle of a band, 0.0625 for the lowest.
    const float up = (band + 0.5f) / kBands;
    mesh.Paint(Lerp(Color::Hex(0xFFD9A0), Color::Hex(0x8FB4CF), up))
        .Box({0, (up - 0.5f) * 1.3f, 0.02f}, {1.2f, 1.3f / kBands, 0.02f});
  }
}

/// The shell casts no shadows, or the light from above could not come in.
void AddShell(SceneObject& parent, const char* name, const DrawMesh& draw,
              std::shared_ptr<Material> material = {}) {
  AddMesh(parent.AddChild(name), "Barn", draw, std::move(material)).castsShadows = false;
}

// `place` is in the wall's metres and is not enlarged, but the piece is: shelves 2.2 m wide take
// up 2.86 m.
SceneObject& Spot(SceneObject& wall, const char* name, Vec3 place, float yaw = 0) {
  return wall.AddChild(name, place, Euler(0, yaw, 0)).SetLocalScale(Vec3(kFurnitureScale));
}

SceneObject& Put(SceneObject& wall, const char* name, const DrawMesh& draw, Vec3 place,
                 float yaw = 0) {
  return AddMesh(Spot(wall, name, place, yaw), "Barn", draw).Object();
}

Light& AddLamp(SceneObject& parent, Vec3 place, Color color, float intensity, float range) {
  Light& lamp = parent.AddChild("Lamp", place).Add<Light>();
  lamp.color = color;
  lamp.intensity = intensity;
  lamp.range = range;
  return lamp;
}

void PutWindow(SceneObject& wall, float along) {
  AddShell(Put(wall, "Window", WindowFrame, {along, 3.1f, 0}), "Panes", EveningPanes,
           Material::Unlit());
}

void PutTrophy(SceneObject& wall, const char* species, Vec3 place) {
  SceneObject& plinth = Put(wall, "Plinth", Plinth, place);
  // The height is in the plinth's scale, so the animal stands 0.35 * 1.3 = 0.455 m above the
  // floor.
  BuildAnimalModel(plinth.AddChild(species, kUp * kPlinthHeight, Euler(0, 80, 0)), species);
}

/// Bare on the hearth's side of the door, where the cars page sees the end of a trailer.
void FurnishDoor(SceneObject& wall) {
  AddShell(wall, "DoorFrame", DoorFrame);
  Put(wall, "Tyres", Tyres, {3.4f, 0, 1.2f}, -40);
}

void FurnishHearth(SceneObject& wall) {
  SceneObject& fireplace = Put(wall, "Fireplace", Fireplace, kZero);
  AddShell(fireplace, "Flames", Flames, Material::Unlit());
  // Child 0 has to be the flames, so they are added to the fireplace before anything else. The
  // lamp hangs on the wall, where their scaling does not reach it.
  fireplace.Child(0).Add<Flicker>(AddLamp(wall, {0, 1.2f, 2.2f}, Color::Hex(0xFF9440), 1.3f, 8));
  // The roughest stones of the chimney come out to 0.44 * 1.3 = 0.572 m, just behind this.
  Put(wall, "Antlers", Antlers, {0, 3.3f, 0.58f});
  // On the side away from the door, for the trailer's sake too.
  Put(wall, "Woodpile", Woodpile, {-2.9f, 0, 0.1f});
  Put(wall, "Rug", Rug, {0, 0, 3.2f});
  Put(wall, "Armchair", Armchair, {-2.9f, 0, 2.2f}, 50);
  for (float along : {-2.9f, 2.9f}) PutWindow(wall, along);
}

void FurnishArmoury(SceneObject& wall) {
  SceneObject& rack = Put(wall, "GunRack", GunRack, {0, 0, 0});
  // A peg's top is 0.015 above its middle, so this lays a gun just over it. The steps match
  // GunRack, which draws pegs for five; a sixth gun would have none.
  float height = kRackFoot + 0.02f;
  for (const CatalogModel<GunKind>& gun : kGunModels) {
    SceneObject& pegs = rack.AddChild(gun.id, {-0.3f, height, 0.14f}, Euler(0, 90, 0));
    BuildGunModel(pegs.SetLocalScale(Vec3(1.4f)), gun.kind);
    height += kRackStep;
  }
  // The rack's own mesh keeps its shadow and the guns lose theirs. This must follow the loop that
  // builds them, or their parts would not be found.
  for (Renderer& part : rack.GetAllInChildren<Renderer>())
    part.castsShadows = &part.Object() == &rack;
  Put(wall, "Map", WallMap, {-2.9f, 2.9f, 0.05f});
  Put(wall, "Target", Target, {2.8f, 3, 0});
  Put(wall, "Crates", Crates, {2.9f, 0, 0.9f});
  AddLamp(wall, {0, 3.6f, 2.5f}, kLamplight, 0.6f, 9);
}

void FurnishWorkshop(SceneObject& wall) {
  Put(wall, "Workbench", Workbench, {0.6f, 0, 0});
  Put(wall, "ToolChest", ToolChest, {-2.5f, 0, 0.1f});
  Put(wall, "Drums", Drums, {3.5f, 0, 1.1f}, -30);
  // The tool board ends at 2.375 * 1.3 = 3.09 m and the antlers begin at 3.31 m.
  Put(wall, "Antlers", Antlers, {0.6f, 3.7f, 0});
  PutWindow(wall, -2.6f);
  AddLamp(wall, {0, 3.4f, 2.5f}, kLamplight, 0.7f, 9);
}

void FurnishStore(SceneObject& wall) {
  Put(wall, "Shelves", Shelves, {-1.8f, 0, 0});
  Put(wall, "Crates", Crates, {1.2f, 0, 0.9f}, 10);
  Put(wall, "Drums", Drums, {3.1f, 0, 1.2f}, -30);
  PutWindow(wall, 1.8f);
}

void FurnishTrophies(SceneObject& wall, const char* left, const char* right) {
  // Someone who faces the wall looks towards -z, so +x is on the left.
  PutTrophy(wall, left, {2, 0, 1.1f});
  PutTrophy(wall, right, {-2, 0, 1.1f});
  PutWindow(wall, 0);
  for (float along : {-2.6f, 2.6f}) Put(wall, "Antlers", Antlers, {along, 3.7f, 0});
}

/// The edge of the forest, as it is seen through the door.
void AddOutdoors(SceneObject& root) {
  // The track lies 2 cm above the grass, and both lie below the floor. Its 4.4 m carry on the
  // width of the bay.
  AddShell(root, "Meadow", [](MeshBuilder& mesh) {
    mesh.Paint(Color::Hex(0x74893F)).Box({0, -0.1f, -kBarnReach - 100}, {300, 0.1f, 200});
    mesh.Paint(Color::Hex(0xA88C64)).Box({0, -0.08f, -kBarnReach - 100}, {4.4f, 0.1f, 200});
  });
  // One level of detail is enough, as the farthest tree is about 106 m from `root` and this level
  // is meant for up to 170 m.
  auto& spruces =
      root.AddChild("Spruces").Add<InstancedRenderer>(Plants::Details{Plants::Spruce().at(1)});
  spruces.castsShadows = false;
  RandomStream random(9);
  for (int tree = 0; tree < 110; ++tree) {
    const Vec3 place{(tree % 2 ? 1 : -1) * random.Float(4, 70), 0, random.Float(-80, -28)};
    spruces.Add(Compose(place, Euler(0, tree * 50, 0), Vec3(random.Float(0.6f, 1))));
  }
}

void AddLighting(SceneObject& root) {
  Light& key =
      root.AddChild("Skylight", kZero, Euler(52, 245, 0)).Add<Light>(Light::Kind::Directional);
  key.color = Color::Hex(0xFFE8C8);
  key.intensity = 0.52f;
  key.shadowStrength = 1;
  AddLamp(root, {0.5f, 4.5f, 4.5f}, Color::Hex(0xFFF0D8), 0.75f, 11);

  Environment& air = Environment::Current();
  air.ambientColor = Color::Hex(0xFFEBD8);
  air.ambientIntensity = 0.44f;
  air.fogColor = Color::Hex(0xFFCF96);
  air.fogDensity = 0.007f;
  // Reaches across the barn from corner to corner, 22 / cos 22.5 degrees = 23.8 m.
  air.shadowDistance = 24;
}

}  // namespace

void BuildBarn(SceneObject& root) {
  using Furnish = void (*)(SceneObject&);
  // In order round the barn, the door first. All eight entries are needed, since a missing one
  // would be a null pointer and each is called.
  constexpr Furnish kWalls[kSides] = {
      FurnishDoor,    FurnishHearth,
      FurnishArmoury, [](SceneObject& wall) { FurnishTrophies(wall, "Bear", "Wolf"); },
      FurnishStore,   [](SceneObject& wall) { FurnishTrophies(wall, "Stag", "Boar"); },
      FurnishStore,   FurnishWorkshop,
  };
  for (int side = 0; side < kSides; ++side) {
    const Quat turn = Euler(0, side * 360.f / kSides, 0);
    // Side 0 is not turned and stands at z = -11; each later one is 45 degrees further round.
    SceneObject& wall = root.AddChild("Wall", turn * kForward * -kBarnReach, turn);
    const bool withDoor = kWalls[side] == FurnishDoor;
    // The name changes with the drawing, so that under "Barn" one name goes with one mesh.
    AddShell(wall, withDoor ? "DoorLogs" : "Logs", [=](MeshBuilder& mesh) {
      Logs(mesh, withDoor);
      Frame(mesh);
      Cable(mesh);
    });
    AddShell(
        wall, "Bulbs", [](MeshBuilder& mesh) { Bulbs(mesh, 0.075f); }, Material::Unlit(kLamplight));
    AddShell(
        wall, "Halos", [](MeshBuilder& mesh) { Bulbs(mesh, 0.17f); },
        Material::Additive(Color::Hex(0xFFA040, 0.12f)));
    kWalls[side](wall);
  }
  AddShell(root, "Floor", Floor);
  AddShell(root, "ParkingBay", ParkingBay);
  AddOutdoors(root);
  AddLighting(root);
}

}  // namespace tarvik
