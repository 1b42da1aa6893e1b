/*
 * Pushes kinematic bodies through a trigger volume and counts the enter and exit events that it
 * raises, first offline and then online. The fixture builds the pond and hooks a counter to each
 * event, the test fills the scene with hunters, cars and animals, and Wade moves them all in and
 * out at once. Both cases share the one scene, so the counters are set back before each round and
 * the log lines are taken out after it.
 */
#include "hunt/utility/trigger_events.h"

#include "data/save/game_data.h"
#include "hunt/player/player_controller.h"
#include "platform/net/network_view.h"
#include "platform/physics/collider.h"
#include "platform/physics/rigidbody.h"
#include "platform/vehicle/car_controller.h"
#include "support/engine_test.h"
#include "vehicles/car/vehicle_manager.h"

namespace tarvik {
namespace {

// Only kWatched is in the pond's mask, so a body on kIgnored must raise no event and leave no log
// line.
constexpr int kWatched = 8, kIgnored = 9;

struct TriggerEventsTest : EngineTest {
  TriggerEvents& water = AddWater();
  int enters = 0, exits = 0;

  TriggerEventsTest() {
    water.enter.Add([this] { ++enters; });
    water.exit.Add([this] { ++exits; });
  }

  static TriggerEvents& AddWater() {
    SceneObject& pond = SceneObject::Create("Water");
    pond.Add<BoxCollider>(Vec3(20, 2, 20)).SetTrigger();
    TriggerEvents& events = pond.Add<TriggerEvents>();
    events.mask = {kWatched};
    events.logCollisions = true;
    return events;
  }

  /// A kinematic body beside the pond, ready to be pushed in.
  static SceneObject& AddVisitor(SceneObject& object, int layer = kWatched) {
    // At z = 40 the body is well clear of the pond, which lies around the origin.
    object.SetPosition({0, 0, 40}).SetLayer(layer);
    object.Add<Rigidbody>().SetKinematic();
    object.Add<SphereCollider>();
    return object;
  }

  static PlayerController& AddHunter(const char* name, bool local) {
    PlayerController& hunter = AddVisitor(SceneObject::Create(name)).Add<PlayerController>();
    hunter.IsLocal = local;
    return hunter;
  }

  /// A car whose body is a child, as the colliders of a real one are.
  static void AddCar(const char* name, PlayerController& driver) {
    const Template recipe{
        name, [](SceneObject& root) {
          root.Add<Rigidbody>(1600).SetKinematic();
          root.Add<CarController>();
          root.Add<NetworkView>();
          root.Add<VehicleManager>().Car.controller = root.Get<CarController>();
          // The collider's own object is what the log names, so both cars appear there as "Body".
          root.AddChild("Body").SetLayer(kWatched).Add<BoxCollider>(Vec3(2, 1, 4));
        }};
    Instantiate(recipe, {{0, 0, 40}, kIdentity}).Get<VehicleManager>()->Player = driver;
  }

  /// Walks every visitor into the pond and out again.
  void Wade() {
    const std::vector<Ref<Rigidbody>> visitors = FindAll<Rigidbody>();
    for (Rigidbody& body : visitors) body.Object().SetPosition({0, 0, 0});
    // Time has to pass at each place, or the physics would never see the bodies inside.
    Simulate(0.1f);
    for (Rigidbody& body : visitors) body.Object().SetPosition({0, 0, 40});
    Simulate(0.1f);
  }
};

TEST_F(TriggerEventsTest, OnlineOnlyTheLocalHunterAndTheCarHeDrivesCount) {
  PlayerController& ann = AddHunter("Ann", true);
  PlayerController& bob = AddHunter("Bob", false);
  AddCar("AnnsCar", ann);
  AddCar("BobsCar", bob);
  AddVisitor(SceneObject::Create("Deer"));
  AddVisitor(SceneObject::Create("Bird"), kIgnored);

  struct Case {
    bool online;
    int counted;
  } cases[] = {{false, 5}, {true, 2}};
  for (const Case& c : cases) {
    GameData::SetIsOnline(c.online);
    enters = exits = 0;
    Wade();
    EXPECT_EQ(enters, c.counted) << c.online;
    EXPECT_EQ(exits, c.counted) << c.online;
    // The log tells of every visitor of the layer, counted or not.
    for (const char* name : {"Ann", "Bob", "Body", "Deer"}) {
      EXPECT_TRUE(TakeLog(Format("ENTER. self: Water collision {0}", name))) << name;
      EXPECT_TRUE(TakeLog(Format("EXIT. self: Water collision {0}", name))) << name;
    }
    EXPECT_FALSE(TakeLog("collision Bird"));
    // Nothing here depends on whether a stay was logged, so the result is dropped.
    TakeLog("STAY. self: Water");
  }
}

}  // namespace
}  // namespace tarvik
