#include "content/art/catalog_art.h"
#include "content/game.h"
#include "platform/physics/collider.h"
#include "platform/physics/terrain.h"
#include "platform/scene/resources.h"
#include "platform/vehicle/car_controller.h"
#include "platform/vehicle/trailer.h"
#include "support/physics_test.h"
#include "vehicles/car/kova_enter_exit_car.h"
#include "vehicles/haulage/trailer_spawner.h"

namespace tarvik {
namespace {

constexpr float kKmh = 1 / 3.6f;  // metres a second

/// Every car of the catalog as it drives in a level, alone and with each trailer.
struct Rig {
  const char* car;
  const char* trailer;  ///< none when empty
};

std::string NameOf(const Rig& rig) {
  return std::string(rig.car) + (*rig.trailer ? "_" : "") + rig.trailer;
}
void PrintTo(const Rig& rig, std::ostream* out) { *out << NameOf(rig); }

std::vector<Rig> AllRigs(bool alone) {
  std::vector<Rig> rigs;
  for (const auto& car : kCarModels) {
    if (alone) rigs.push_back({car.id, ""});
    for (const auto& trailer : kTrailerModels) rigs.push_back({car.id, trailer.id});
  }
  return rigs;
}

class CatalogCar : public EngineTest, public testing::WithParamInterface<Rig> {
 public:
  CatalogCar() { RegisterGame(); }

  /// Puts the car and its trailer there and lets them settle, with a driver at the wheel.
  void Park(const Pose& pose = {kUp * 0.2f, kIdentity}) {
    SceneObject& root =
        Instantiate(Resources::LoadTemplate(std::string("Cars/") + GetParam().car), pose);
    car = root.Get<CarController>();
    if (*GetParam().trailer) {
      root.Get<TrailerSpawner>()->SpawnTrailer(true, GetParam().trailer);
      trailer = root.GetInChildren<Trailer>();
    }
    Simulate(1);
    // The pedals are then pressed as he would press them.
    root.Get<Kova_EnterExitCar>()->isPlayerIn = true;
    car->Activate(true, true, true);
  }

  /// Metres from bumper to bumper of a car that faces along z.
  float CarLength() const {
    Bounds whole;
    for (const Ref<Collider>& collider : car->Object().GetAll<Collider>()) {
      if (!collider->IsTrigger()) whole.Include(collider->WorldBounds());
    }
    return whole.Size().z;
  }

  /// Feathers the pedal as a player does, to keep near that speed in metres a second; a negative
  /// one reverses.
  void Hold(float speed, float steer = 0) {
    Ref<Repeater> foot = car->Object().Get<Repeater>();
    if (!foot) foot = car->Object().Add<Repeater>();
    foot->eachStep = [this, speed, steer] {
      const bool slow = car->ForwardSpeed() * (speed < 0 ? -1 : 1) < std::abs(speed);
      const float press = slow ? 1 : 0;
      car->pedals = {.gas = speed > 0 ? press : 0, .brake = speed < 0 ? press : 0, .steer = steer};
    };
  }

  /// Degrees between the car and its trailer.
  float Fold() const { return std::abs(DeltaAngle(0, trailer->Object().LocalEulerAngles().y)); }

  Ref<CarController> car;
  Ref<Trailer> trailer;
};

std::string RigName(const testing::TestParamInfo<Rig>& info) { return NameOf(info.param); }

INSTANTIATE_TEST_SUITE_P(Catalog, CatalogCar, testing::ValuesIn(AllRigs(true)), RigName);

/// With each trailer.
using CatalogTrain = CatalogCar;
INSTANTIATE_TEST_SUITE_P(Catalog, CatalogTrain, testing::ValuesIn(AllRigs(false)), RigName);

TEST_P(CatalogCar, OffTheGasItRollsToWalkingPaceWithinThreeSeconds) {
  AddFloor();
  Park();
  car->pedals.gas = 1;
  ASSERT_TRUE(StepUntil([&] { return car->ForwardSpeed() >= 40 * kKmh; }, 15));
  car->pedals.gas = 0;
  Simulate(1.5f);
  // It coasts: a brake would have stopped it by now.
  EXPECT_GT(car->ForwardSpeed(), 15 * kKmh);
  Simulate(1.5f);
  EXPECT_LT(car->ForwardSpeed(), 10 * kKmh);
}

TEST_P(CatalogCar, OnASlopeTheHandbrakeStopsItAndHoldsIt) {
  const Terrain& terrain = AddTerrain([](Vec2 p) { return -p.y * std::tan(Radians(15)); });
  Park({terrain.OnGround(kZero) + kUp * 0.3f, Euler(15, 0, 0)});
  car->pedals.gas = 1;
  ASSERT_TRUE(StepUntil([&] { return car->ForwardSpeed() >= 30 * kKmh; }, 15));
  car->pedals = {.handbrake = true};
  EXPECT_TRUE(StepUntil([&] { return std::abs(car->ForwardSpeed()) < 0.05f; }, 4));
  const Vec3 stop = car->Object().Position();
  Simulate(5);
  EXPECT_TRUE(Near(car->Object().Position(), stop, 0.05f));
}

// The circle that its middle runs at full lock. A long trailer folds up to the hitch's limit, drags
// it a little wider, and follows without a jolt.
TEST_P(CatalogCar, AtFullLockItTurnsRoundInALengthAndAHalf) {
  AddFloor();
  Park();
  const float length = CarLength();
  Hold(8 * kKmh, 1);
  Simulate(4);
  Bounds path;
  float hitchGap = 0, leastUp = 1, hardestJolt = 0;  // metres, cosine, radians a second in a step
  Vec3 spin = trailer ? trailer->Body().AngularVelocity() : kZero;
  for (int step = 0; step * Time::kPhysicsStep < 12; ++step) {
    engine->RunFrame(Time::kPhysicsStep);
    path.Include(car->Object().Position());
    if (!trailer) continue;
    hitchGap = std::max(hitchGap, Length(trailer->Object().LocalPosition()));
    leastUp = std::min(leastUp, trailer->Object().Up().y);
    const Vec3 now = trailer->Body().AngularVelocity();
    hardestJolt = std::max(hardestJolt, Length(now - std::exchange(spin, now)));
  }
  const float across = std::min(path.Size().x, path.Size().z);
  EXPECT_GT(across, 1.3f * length);
  EXPECT_LT(across, (trailer ? 2 : 1.6f) * length);
  EXPECT_LT(hitchGap, 0.01f);
  EXPECT_GT(leastUp, 0.98f);
  EXPECT_LT(hardestJolt, 0.2f);
}

// Pulled out of a bend and backed up at walking pace, the trailer comes into line.
TEST_P(CatalogTrain, ItReversesStraightAtWalkingPace) {
  AddFloor();
  Park();
  Hold(8 * kKmh, 1);
  Simulate(1);
  Hold(8 * kKmh);
  Simulate(1);
  const float folded = Fold();
  ASSERT_GT(folded, 8);
  Hold(-5 * kKmh);
  float widest = 0;
  const Vec3 start = car->Object().Position();
  for (int step = 0; step * Time::kPhysicsStep < 15; ++step) {
    engine->RunFrame(Time::kPhysicsStep);
    widest = std::max(widest, Fold());
  }
  EXPECT_LT(widest, folded + 0.5f);
  EXPECT_LT(Fold(), 2);
  EXPECT_GT(Distance(car->Object().Position(), start), 15);
}

}  // namespace
}  // namespace tarvik
