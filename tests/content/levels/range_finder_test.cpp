#define GLM_ENABLE_EXPERIMENTAL
#include <glm/gtx/intersect.hpp>

#include "content/game.h"
#include "content/levels/level.h"
#include "content/levels/world/land.h"
#include "content/levels/world/vegetation.h"
#include "hunt/hud/fps_canvas.h"
#include "hunt/player/fps_controller.h"
#include "hunt/player/player_controller.h"
#include "hunt/weapons/gun_v2.h"
#include "hunt/wildlife/animal.h"
#include "platform/physics/terrain.h"
#include "platform/render/camera.h"
#include "platform/render/renderer.h"
#include "platform/scene/scenes.h"
#include "platform/ui/text.h"
#include "support/fingers.h"
#include "vehicles/car/vehicle_manager.h"

namespace tarvik {
namespace {

/// Metres to the first triangle of `mesh`, placed by `matrix`, on the ray.
float SurfaceDistance(const Ray& ray, const Mesh& mesh, const Mat4& matrix) {
  float nearest = kInfinity;
  for (size_t i = 0; i + 2 < mesh.indices.size(); i += 3) {
    Vec3 corners[3];
    for (int k = 0; k < 3; ++k)
      corners[k] = MultiplyPoint(matrix, mesh.vertices[mesh.indices[i + k]].position);
    Vec2 where;
    float distance = 0;
    if (glm::intersectRayTriangle(ray.origin, ray.direction, corners[0], corners[1], corners[2],
                                  where, distance) &&
        distance > 0) {
      nearest = std::min(nearest, distance);
    }
  }
  return nearest;
}

/// The same for all that is drawn under `thing`, as it stands now.
float SurfaceDistance(const Ray& ray, const SceneObject& thing) {
  float nearest = kInfinity;
  for (const MeshRenderer& shown : thing.GetAllInChildren<MeshRenderer>()) {
    if (shown.mesh)
      nearest = std::min(nearest, SurfaceDistance(ray, *shown.mesh, shown.Object().Matrix()));
  }
  for (const SkinnedRenderer& shown : thing.GetAllInChildren<SkinnedRenderer>()) {
    Mesh posed;
    shown.Bake(posed);
    nearest = std::min(nearest, SurfaceDistance(ray, posed, shown.Object().Matrix()));
  }
  return nearest;
}

/// What a reading of the scope says, in metres.
float Metres(const std::string& reading) {
  if (reading == "INF") return kInfinity;
  return reading.ends_with("km") ? std::stof(reading) * 1000 : std::stof(reading);
}

using enum Biome::Growth::Kind;

/// Something to look at through the scope: where to aim, and how far its drawn surface is on the
/// way there.
struct Sight {
  std::string what;
  std::function<Vec3()> aim;
  std::function<float(const Ray&)> surface;
};

/// A hunter where a new one starts, his rifle to his shoulder.
class EachLevelsView : public EngineTest, public testing::WithParamInterface<std::string> {
 public:
  EachLevelsView() {
    RegisterGame();
    Scenes::Load(GetParam());
    Step(3);
    Strike(*this, Key::Return);
    Find<FPSCanvas>()->OnZoomPressed();
    Step();
  }

  static Vec3 Eye() { return Camera::Main()->Object().Position(); }

  /// What the range finder says once it has had the time to look along `sight`.
  std::string Reading(const Sight& sight) {
    const SceneObject& hunter = Find<PlayerController>()->Object();
    FPSController& look = hunter.Get<FPSController>();
    // A little longer than it takes between two looks.
    for (int frame = 0; frame < 66; ++frame) {
      look.AimHead(Inverse(hunter.Rotation()) * LookRotation(sight.aim() - Eye()));
      Step();
    }
    return Find<Scope>()->distanceText->Value();
  }

  /// That the range finder reads the sight's surface within a few metres.
  void ExpectReadingOf(const Sight& sight) {
    const std::string reading = Reading(sight);
    const float truth = sight.surface({Eye(), Normalized(sight.aim() - Eye())});
    ASSERT_LT(truth, 1000) << sight.what << " is out of sight";
    EXPECT_NEAR(Metres(reading), truth, 3) << sight.what << " reads " << reading;
  }

  /// Whether a tree or a rock of the level stands before `distance` on the ray, or within a metre
  /// of it, where a leaf's hull may well reach.
  bool IsHidden(const Ray& ray, float distance) const {
    const Vec3 right = Normalized(Cross(kUp, ray.direction)), up = Cross(ray.direction, right);
    for (const Vegetation::Stand& stand : VegetationOf(GetParam()).stands) {
      if (stand.growth.kind != Tree && stand.growth.kind != Rock) continue;
      const Mesh& model = *stand.model.front().mesh;
      const Bounds bounds = model.LocalBounds();
      for (const MeshInstance& copy : stand.copies) {
        const Bounds box = bounds.Transformed(copy.matrix);
        const Vec3 middle = box.Center();
        const float along = Dot(middle - ray.origin, ray.direction);
        const float reach = Length(box.Size()) / 2 + 1;
        if (along < -reach || along - reach > distance || Distance(ray.At(along), middle) > reach) {
          continue;
        }
        for (const Vec3& shift : {kZero, right, -right, up, -up}) {
          const Ray beside{ray.origin + shift, ray.direction};
          if (SurfaceDistance(beside, model, copy.matrix) < distance - 0.5f) return true;
        }
      }
    }
    return false;
  }

  /// The nearest copy, at least 12 metres off, that is in the open at one of the `aims` in its
  /// own space, and for a tree there on its leaves rather than its trunk.
  std::optional<Sight> NearestInTheOpen(const Vegetation::Stand& stand,
                                        const std::vector<Vec3>& aims) const {
    const Mesh& model = *stand.model.front().mesh;
    std::vector<const MeshInstance*> copies;
    for (const MeshInstance& copy : stand.copies) copies.push_back(&copy);
    std::ranges::sort(copies, {}, [](const MeshInstance* copy) {
      return Distance(Vec3(copy->matrix[3]), Eye());
    });
    for (const MeshInstance* copy : copies) {
      const Vec3 foot = copy->matrix[3];
      if (Distance(foot, Eye()) < 12) continue;
      const auto surface = [&model, copy](const Ray& ray) {
        return SurfaceDistance(ray, model, copy->matrix);
      };
      const float trunk = stand.growth.girth * Length(Vec3(copy->matrix[0])) * 1.5f;
      for (const Vec3& local : aims) {
        const Vec3 point = MultiplyPoint(copy->matrix, local);
        const Ray ray{Eye(), Normalized(point - Eye())};
        const float away = surface(ray);
        if (away == kInfinity || IsHidden(ray, away)) continue;
        if (stand.growth.kind == Tree && Distance(PlaceOf(ray.At(away)), PlaceOf(foot)) < trunk)
          continue;
        return Sight{stand.growth.name, [point] { return point; }, surface};
      }
    }
    return std::nullopt;
  }

  /// The nearest rock and tree of each kind.
  std::vector<Sight> Growths() const {
    std::vector<Sight> sights;
    for (const Vegetation::Stand& stand : VegetationOf(GetParam()).stands) {
      if (stand.growth.kind != Tree && stand.growth.kind != Rock) continue;
      const Bounds bounds = stand.model.front().mesh->LocalBounds();
      // A rock in its middle; a tree in its leaves, to either side of the trunk.
      std::vector<Vec3> aims;
      for (const float height : {0.65f, 0.75f, 0.55f}) {
        for (const float aside : {0.2f, -0.2f, 0.3f, -0.3f})
          aims.push_back({bounds.Center().x + aside * bounds.Size().x, bounds.max.y * height,
                          bounds.Center().z});
      }
      if (stand.growth.kind == Rock) aims = {bounds.Center()};
      const std::optional<Sight> sight = NearestInTheOpen(stand, aims);
      EXPECT_TRUE(sight) << stand.growth.name;
      if (sight) sights.push_back(*sight);
    }
    return sights;
  }
};

INSTANTIATE_TEST_SUITE_P(Levels, EachLevelsView, testing::Values("Forest", "Savanna", "Mountains"),
                         [](const auto& info) { return info.param; });

TEST_P(EachLevelsView, TheRangeFinderReadsWhatIsUnderTheCrosshairAndInfOnlyForTheSky) {
  const SceneObject& depot = *FindByName("Depot");
  const SceneObject& hut = *FindByName("Camp")->FindChild("Hut");
  const SceneObject& car = Find<VehicleManager>()->Object();
  const SceneObject& animal = std::ranges::min(FindAll<Animal>(), {}, [](const Animal& one) {
                                return Distance(one.Object().Position(), Eye());
                              })->Object();
  const auto drawn = [](const SceneObject& thing) {
    return [&thing](const Ray& ray) { return SurfaceDistance(ray, thing); };
  };
  const auto at = [](const SceneObject& thing, Vec3 local) {
    return [&thing, local] { return thing.PointToWorld(local); };
  };
  std::vector<Sight> sights = {
      {"the unload sign", at(*depot.FindChild("Gateway"), kUp * 6.1f), drawn(depot)},
      {"the hut's wall", at(hut, kUp * 1.5f), drawn(hut)},
      {"the hut's roof", at(hut, kUp * 4.4f), drawn(hut)},
      {"the car", at(car, kUp * 0.6f), drawn(car)},
      {"an animal", [&] { return animal.GetInChildren<SkinnedRenderer>()->WorldBounds().Center(); },
       drawn(animal)}};
  std::ranges::move(Growths(), std::back_inserter(sights));
  for (const Sight& sight : sights) ExpectReadingOf(sight);

  // Well above the hills, ahead and behind.
  const float heading = Find<PlayerController>()->Object().EulerAngles().y;
  for (const float turn : {0, 180}) {
    const Sight sky{"the sky", [&] { return Eye() + Euler(-35, heading + turn, 0) * kForward; }};
    EXPECT_EQ(Reading(sky), "INF") << turn;
  }

  // And from the unload place, beside the gateway.
  Find<PlayerController>()->Object().SetPosition(
      Terrain::Active()->OnGround(depot.PointToWorld({-4, 0, 8})));
  const SceneObject& shed = *depot.FindChild("Shed");
  for (const Sight& sight : {Sight{"the shed's wall", at(shed, {0, 1.5f, -1.9f}), drawn(shed)},
                             Sight{"the shed's roof", at(shed, kUp * 4.3f), drawn(shed)}}) {
    ExpectReadingOf(sight);
  }
}

}  // namespace
}  // namespace tarvik
