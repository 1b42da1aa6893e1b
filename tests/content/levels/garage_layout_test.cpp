// The barn as the garage shows it, with every car and trailer of the catalog: the car, its trailer
// and the hunter stand clear of each other and of the furniture, and the cars page shows them so.

#include <functional>
#include <set>

#include "data/catalogs/character_settings.h"
#include "data/save/player_info.h"
#include "platform/render/camera.h"
#include "platform/render/renderer.h"
#include "support/garage_test.h"

namespace tarvik {
namespace {

/// Metres between two things that leave a hunter room to walk between them.
constexpr float kWalkway = 0.5f;

/// What one renderer draws: a box in its object's space.
struct Part {
  Mat4 toWorld;
  Bounds box;
};

struct Thing {
  std::string name;
  std::vector<Part> parts;

  /// Along the world's axes.
  Bounds Box() const {
    Bounds box;
    for (const Part& part : parts) box.Include(part.box.Transformed(part.toWorld));
    return box;
  }
};

/// What the object and those below it draw, a body in the pose it stands in; without what is under
/// `leaveOut`.
Thing Drawn(std::string name, const SceneObject& object, Ref<SceneObject> leaveOut = {}) {
  Thing thing{std::move(name), {}};
  for (const Ref<Renderer>& renderer : object.GetAllInChildren<Renderer>()) {
    if (leaveOut && renderer->Object().IsUnder(*leaveOut)) continue;
    const Mat4 toWorld = renderer->Object().Matrix();
    if (const auto* body = dynamic_cast<const SkinnedRenderer*>(&*renderer)) {
      Mesh posed;
      body->Bake(posed);
      thing.parts.push_back({toWorld, posed.LocalBounds()});
    } else if (const auto* solid = dynamic_cast<const MeshRenderer*>(&*renderer)) {
      if (solid->mesh && !solid->mesh->vertices.empty())
        thing.parts.push_back({toWorld, solid->mesh->LocalBounds()});
    } else {
      const Bounds box = renderer->WorldBounds();
      if (!box.IsEmpty()) thing.parts.push_back({Mat4(1), box});
    }
  }
  return thing;
}

bool Meet(const Bounds& a, const Bounds& b, float gap) {
  return glm::all(glm::lessThan(a.min, b.max + gap)) && glm::all(glm::lessThan(b.min, a.max + gap));
}

/// What stands on the floor along the walls: not the walls themselves, nor what hangs on them or
/// lies flat.
std::vector<Thing> Furniture() {
  static const std::set<std::string> kShell = {"Logs", "DoorLogs", "DoorFrame", "Bulbs", "Halos"};
  std::vector<Thing> pieces;
  for (const Ref<SceneObject>& wall : FindByName("Barn")->Children()) {
    for (const Ref<SceneObject>& piece : wall->Children()) {
      if (kShell.contains(piece->name)) continue;
      Thing thing =
          Drawn(piece->name + Format(" by the wall at {0:0}°", wall->EulerAngles().y), *piece);
      const Bounds box = thing.Box();
      if (!box.IsEmpty() && box.min.y < 0.1f && box.Size().y > 0.1f) pieces.push_back(thing);
    }
  }
  return pieces;
}

/// Metres along the ray to where it first meets a part; infinity when it misses them all.
float Entry(const Ray& ray, const Thing& thing) {
  float nearest = kInfinity;
  for (const Part& part : thing.parts) {
    const Mat4 toLocal = glm::inverse(part.toWorld);
    const Vec3 origin = MultiplyPoint(toLocal, ray.origin);
    // Not normalised there, so that the distances along it stay those of the world.
    const Vec3 direction = Vec3(toLocal * glm::vec4(ray.direction, 0));
    float enter = 0, leave = kInfinity;
    for (int axis = 0; axis < 3; ++axis) {
      float near = (part.box.min[axis] - origin[axis]) / direction[axis];
      float far = (part.box.max[axis] - origin[axis]) / direction[axis];
      if (near > far) std::swap(near, far);
      enter = std::max(enter, near);
      leave = std::min(leave, far);
    }
    if (enter <= leave) nearest = std::min(nearest, enter);
  }
  return nearest;
}

Rect OnScreen(const Bounds& box) {
  Bounds screen;
  for (int corner = 0; corner < 8; ++corner) {
    screen.Include(Camera::Main()->WorldToScreen({corner & 1 ? box.max.x : box.min.x,
                                                  corner & 2 ? box.max.y : box.min.y,
                                                  corner & 4 ? box.max.z : box.min.z}));
  }
  return {screen.min.x, screen.min.y, screen.Size().x, screen.Size().y};
}

class GarageFloor : public GarageTest {
 protected:
  /// Round the hunter, whoever he is and whichever gun he holds.
  Bounds Hunter() {
    const std::string chosenGun = PlayerInfo::CurrentGun().value_or("");
    Bounds box;
    for (const auto& gun : HuntingGunsSettings::Instance().guns) {
      PlayerInfo::SetCurrentGun(gun.id);
      for (int body = 0; body < std::ssize(CharacterSettings::Instance().characters); ++body) {
        garage->OnCharacterSelected(body);
        Step(2);
        box.Include(Drawn("the hunter", garage->characterSpawn).Box());
      }
    }
    PlayerInfo::SetCurrentGun(chosenGun);
    garage->SelectCurrentCharacter();
    return box;
  }

  /// Shows each car of the catalog, alone and with each trailer, and gives the car and the trailer.
  void ForEachVehicle(const std::function<void(const std::vector<Thing>&)>& check) {
    const CarsSettings& catalog = CarsSettings::Instance();
    for (int car = 0; car < std::ssize(catalog.cars); ++car) {
      garage->OnCarSelected(car);
      for (int trailer = -1; trailer < std::ssize(catalog.trailers); ++trailer) {
        garage->OnTrailerSelected(trailer);
        Simulate(3);
        const Ref<SceneObject> hitched = Find<TrailerSpawner>()->spawn;
        std::vector<Thing> vehicle = {Drawn(catalog.cars[car].id, garage->carsSpawn, hitched)};
        if (trailer >= 0) vehicle.push_back(Drawn(catalog.trailers[trailer].id, *hitched));
        check(vehicle);
      }
    }
  }
};

TEST_F(GarageFloor, TheCarItsTrailerAndTheHunterStandClearOfEachOtherAndOfTheFurniture) {
  Enter();
  const std::vector<Thing> furniture = Furniture();
  ASSERT_GE(furniture.size(), 15u);
  const Bounds hunter = Hunter();
  ForEachVehicle([&](const std::vector<Thing>& vehicle) {
    // The trailer hangs on the car's tow ball.
    std::vector<std::pair<std::string, Bounds>> standing = {{"the hunter", hunter}};
    for (const Thing& part : vehicle) {
      EXPECT_FALSE(Meet(part.Box(), hunter, kWalkway)) << part.name << " and the hunter";
      standing.emplace_back(part.name, part.Box());
    }
    for (const auto& [name, box] : standing) {
      for (const Thing& piece : furniture) {
        EXPECT_FALSE(Meet(box, piece.Box(), kWalkway))
            << name << " with " << vehicle.front().name << " and the " << piece.name;
      }
    }
  });
}

class GarageOnScreen : public GarageFloor, public testing::WithParamInterface<std::pair<int, int>> {
 protected:
  GarageOnScreen() {
    std::tie(options.width, options.height) = GetParam();
    Restart();
  }
};

INSTANTIATE_TEST_SUITE_P(Sizes, GarageOnScreen,
                         testing::Values(std::pair{800, 480}, std::pair{1280, 720},
                                         std::pair{2400, 1080}),
                         [](const auto& info) {
                           return Format("{0}x{1}", info.param.first, info.param.second);
                         });

/// The hunter is seen neither in nor behind the car, and the end of a trailer is seen against the
/// floor or a bare wall, so that it does not look to stand in what stands by the wall.
TEST_P(GarageOnScreen, TheCarsPageShowsTheHunterApartAndTheTrailersEndOverTheFloor) {
  Enter();
  const std::vector<Thing> furniture = Furniture();
  const Bounds hunter = Hunter();
  Press({"Cars"});
  ForEachVehicle([&](const std::vector<Thing>& vehicle) {
    Bounds whole;
    for (const Thing& part : vehicle) whole.Include(part.Box());
    EXPECT_FALSE(OnScreen(hunter).Overlaps(OnScreen(whole)))
        << vehicle.front().name << " with " << vehicle.back().name;
    if (vehicle.size() == 1) return;

    const Vec3 eye = Camera::Main()->Object().Position();
    const Bounds end = vehicle.back().Box();
    for (float across : {0.f, 0.5f, 1.f}) {
      for (float up : {0.25f, 0.5f, 1.f}) {
        const Vec3 point{Lerp(end.min.x, end.max.x, across), Lerp(end.min.y, end.max.y, up),
                         end.min.z};
        const Ray sight{point, Normalized(point - eye)};
        const float floor = sight.direction.y < 0 ? -point.y / sight.direction.y : kInfinity;
        for (const Thing& piece : furniture) {
          EXPECT_GT(Entry(sight, piece), floor)
              << "the end of the " << vehicle.back().name << " behind the " << vehicle.front().name
              << " is seen against the " << piece.name;
        }
      }
    }
  });
}

}  // namespace
}  // namespace tarvik
