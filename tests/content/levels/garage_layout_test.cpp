// The barn as the garage shows it, with every car and trailer of the catalog: the car, its trailer
// and the hunter stand clear of each other and of the furniture.

#include <functional>
#include <set>

#include "data/catalogs/character_settings.h"
#include "data/save/player_info.h"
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

}  // namespace
}  // namespace tarvik
