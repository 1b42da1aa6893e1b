/*
 * Checks which objects are told of triggers and collisions, in what order and with what details. A
 * Witness writes down what its object hears: names with + or - for triggers, copies of collisions,
 * and a word on parting. AddZone supplies a trigger without a body, and AddVisitor a kinematic
 * body that can enter it. Colliders on intangible layers report contacts but push nothing. Notices
 * come with the physics steps, so a test moves something, lets time run and then reads the record.
 */
#include <gmock/gmock.h>

#include "platform/physics/capsule_controller.h"
#include "support/physics_test.h"

namespace tarvik {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

struct Witness : Component {
  std::vector<std::string> seen;
  std::vector<Collision> collisions;
  int stays = 0;
  std::function<void(Collider&)> onEnter = [](Collider&) {};

  void OnTriggerEnter(Collider& other) override {
    // Recorded before the callback, so that when a handler switches the other off, the entry still
    // stands ahead of the exit.
    seen.push_back("+" + other.Object().name);
    onEnter(other);
  }
  void OnTriggerStay(Collider&) override { ++stays; }
  void OnTriggerExit(Collider& other) override { seen.push_back("-" + other.Object().name); }
  void OnCollisionEnter(const Collision& collision) override { collisions.push_back(collision); }
  void OnCollisionExit(const Collision&) override { seen.push_back("parted"); }
};

struct Notices : EngineTest {
  Witness& AddZone(Vec3 position) {
    SceneObject& zone = CreateAt("Zone", position);
    zone.Add<BoxCollider>(kOne * 4.f).SetTrigger();
    return zone.Add<Witness>();
  }
  SceneObject& AddVisitor(std::string name, Vec3 position) {
    SceneObject& visitor = CreateAt(std::move(name), position);
    visitor.Add<Rigidbody>().SetKinematic();
    visitor.Add<SphereCollider>();
    return visitor;
  }
};

TEST_F(Notices, BothSidesHearOfEnteringStayingAndLeaving) {
  AddFloor();
  Witness& zone = AddZone(kZero);
  Witness& hare = AddVisitor("Hare", {3, 1, 0}).Add<Witness>();
  Step(3);
  // The zone reaches into the floor, but neither has a body, so nothing is told.
  EXPECT_THAT(zone.seen, IsEmpty());
  hare.Object().Move(-kRight);
  Simulate(4);
  // 4 s hold 200 steps, and the one that reports the entry need not bring a stay.
  EXPECT_NEAR(zone.stays, 199, 1);
  hare.Object().Move(kRight);
  Step(3);
  EXPECT_THAT(zone.seen, ElementsAre("+Hare", "-Hare"));
  EXPECT_THAT(hare.seen, ElementsAre("+Zone", "-Zone"));
}

TEST_F(Notices, OnlyTheSideThatStaysGetsAnExit) {
  const std::vector<std::function<void(SceneObject&)>> departures = {
      [](SceneObject& o) { o.Get<Collider>()->SetEnabled(false); },
      [](SceneObject& o) { o.Get<Collider>()->DestroyComponent(); },
      [](SceneObject& o) { o.SetActive(false); }, [](SceneObject& o) { o.Destroy(); }};
  Witness& zone = AddZone(kZero);
  for (const auto& depart : departures) {
    const Ref<Witness> hare = AddVisitor("Hare", kZero).Add<Witness>();
    Step(3);
    depart(hare->Object());
    Step(3);
    EXPECT_THAT(std::exchange(zone.seen, {}), ElementsAre("+Hare", "-Hare"));
    // Null after Destroy. In the other three cases the hare lives on, and has heard of the entry
    // but not of an exit.
    if (hare) {
      EXPECT_THAT(hare->seen, ElementsAre("+Zone"));
    }
  }
}

TEST_F(Notices, AHandlerMaySwitchOffWhatEntered) {
  Witness& zone = AddZone(kZero);
  // Switching the hare off inside its own notice has to bring its exit before the fox is
  // announced.
  zone.onEnter = [](Collider& other) { other.Object().SetActive(false); };
  AddVisitor("Hare", kZero);
  AddVisitor("Fox", kZero);
  Step(5);
  EXPECT_THAT(zone.seen, ElementsAre("+Hare", "-Hare", "+Fox", "-Fox"));
}

TEST_F(Notices, TriggersObeyTheLayersAndSenseIntangibleBones) {
  Physics::SetLayersMeet(0, {3}, false);
  Physics::SetIntangibleLayers({4});
  Witness& zone = AddZone(kZero);
  SceneObject& deer = AddVisitor("Deer", {0, 0, -6}).SetLayer(3);
  SceneObject& head = deer.AddChild("Head", {0, 0, 2}).SetLayer(4);
  head.Add<SphereCollider>(0.2f);
  deer.Add<Repeater>().eachFrame = [&] { deer.Move(kForward * 0.1f); };
  // The deer is now at -0.5 and its head at 1.5, both within the zone's reach of 2, yet only the
  // head is sensed, since layers 0 and 3 do not meet. The 15 frames below take the head out to 3
  // while the deer, now on layer 0, is still inside at 1.
  Step(55);
  EXPECT_THAT(zone.seen, ElementsAre("+Head"));
  deer.SetLayer(0);
  Step(15);
  EXPECT_THAT(zone.seen, ElementsAre("+Head", "+Deer", "-Head"));
}

TEST_F(Notices, AnIntangibleBoneFeelsTheBodiesItMeetsWithoutStoppingThem) {
  constexpr int kDeer = 3, kBone = 4, kCar = 5, kGhost = 6;
  Physics::SetLayersMeet(kDeer, {kCar, kGhost}, false);
  Physics::SetLayersMeet(kBone, {kGhost}, false);
  Physics::SetIntangibleLayers({kBone});
  SceneObject& deer = AddVisitor("Deer", kZero).SetLayer(kDeer);
  SceneObject& head = deer.AddChild("Head", {0, 1, 0}).SetLayer(kBone);
  head.Add<BoxCollider>(Vec3(0.4f, 0.4f, 1));
  Witness& feeler = head.Add<Witness>();
  const auto drive = [&](std::string name, int layer, float z) -> Witness& {
    SceneObject& car = CreateAt(std::move(name), {0, 1, z}).SetLayer(layer);
    car.Add<BoxCollider>(Vec3(2, 1, 4));
    car.Add<Rigidbody>(1000).SetUseGravity(false).SetVelocity(kForward * 10.f);
    return car.Add<Witness>();
  };
  Witness& car = drive("Car", kCar, -8);
  // Drives through the head too, and is past it after 2.25 s, but on a layer the bone does not
  // meet, so it leaves no collision.
  drive("Ghost", kGhost, -20);
  Simulate(3);

  ASSERT_EQ(feeler.collisions.size(), 1u);
  const Collision& blow = feeler.collisions[0];
  EXPECT_EQ(blow.collider, car.Object().Get<Collider>());
  EXPECT_EQ(blow.body, car.Object().Get<Rigidbody>());
  EXPECT_EQ(blow.ownCollider, head.Get<Collider>());
  // This is the other's velocity less one's own, and the normal points from the other towards
  // oneself, so both point forward here.
  EXPECT_TRUE(Near(blow.relativeVelocity, kForward * 10.f, 0.1f));
  EXPECT_TRUE(Near(blow.normal, kForward, 0.01f));
  EXPECT_THAT(feeler.seen, ElementsAre("parted"));
  EXPECT_THAT(car.collisions, IsEmpty());
  EXPECT_TRUE(Near(car.Object().Get<Rigidbody>()->Velocity(), kForward * 10.f, 0.01f));
  EXPECT_TRUE(Near(deer.Position(), kZero));
}

TEST_F(Notices, AnIntangibleBoneFeelsAStillWallOrASleepingCarThatItWalksInto) {
  constexpr int kDeer = 3, kBone = 4, kWall = 5;
  Physics::SetLayersMeet(kDeer, {kWall}, false);
  Physics::SetIntangibleLayers({kBone});
  // The return type is spelled out because a lambda's deduced one would drop the reference and
  // return a copy.
  const std::vector<std::function<SceneObject&(Vec3)>> obstacles = {
      [](Vec3 at) -> SceneObject& { return CreateAt("Wall", at); },
      [](Vec3 at) -> SceneObject& {
        SceneObject& car = CreateAt("Car", at);
        car.Add<Rigidbody>(1000).SetUseGravity(false);
        return car;
      }};
  for (const auto& place : obstacles) {
    SceneObject& obstacle = place({0, 1, 6}).SetLayer(kWall);
    obstacle.Add<BoxCollider>(Vec3(4, 2, 1));
    Simulate(3);  // by when the car sleeps
    SceneObject& deer = AddVisitor("Deer", kZero).SetLayer(kDeer);
    SceneObject& head = deer.AddChild("Head", {0, 1, 1}).SetLayer(kBone);
    head.Add<BoxCollider>(Vec3(0.4f, 0.4f, 1));
    Witness& feeler = head.Add<Witness>();
    deer.Add<Repeater>().eachFrame = [&] { deer.Move(kForward * 0.1f); };
    // The head's front starts at 1.5 and meets the near face at 5.5 after 40 frames; the steps
    // spent inside must not count as new contacts.
    Step(60);

    ASSERT_EQ(feeler.collisions.size(), 1u) << obstacle.name;
    EXPECT_EQ(feeler.collisions[0].collider, obstacle.Get<Collider>());
    EXPECT_EQ(feeler.collisions[0].ownCollider, head.Get<Collider>());
    deer.Destroy();
    obstacle.Destroy();
    Step();
  }
}

TEST_F(Notices, APassengerKeepsHisReachAndDoesNotPushHisCar) {
  constexpr int kGround = 1, kPlayer = 2;
  Physics::SetLayersMeet(kGround, {kPlayer}, false);
  AddFloor().SetLayer(kGround);
  SceneObject& car = CreateAt("Car", {3, 0.5f, 0});
  car.Add<BoxCollider>(Vec3(2, 1, 4));
  car.Add<Rigidbody>(1000);
  SceneObject& player = CreateAt("Player", kUp).SetLayer(kPlayer);
  player.Add<CapsuleController>();
  player.Add<SphereCollider>(5).SetTrigger();
  Witness& reach = player.Add<Witness>();
  AddZone({-5, 0, 0});
  Step(3);
  player.SetParent(car);
  // From x = 0 the reach of 5 covered the zone's near side at -3. From the seat at 3.3 it ends at
  // -1.7, so the zone is left while the car stays within.
  player.SetLocalPosition({0.3f, 0.2f, 0});
  Simulate(1);
  EXPECT_TRUE(Near(car.Position(), {3, 0.5f, 0}, 0.01f));
  EXPECT_THAT(reach.seen, ElementsAre("+Car", "+Zone", "-Zone"));
}

TEST_F(Notices, AContactNamesTheCollidersAndTheSpeedOfMeeting) {
  const Terrain& terrain = AddTerrain([](Vec2) { return 0.f; });
  Witness& ground = terrain.Object().Add<Witness>();
  SceneObject& lamp = CreateAt("Lamp", {0.3f, 5.5f, 0.4f});
  lamp.Add<Rigidbody>().FreezeRotation();
  lamp.AddChild("Shade", kUp).Add<BoxCollider>();
  lamp.AddChild("Foot").Add<SphereCollider>();
  Witness& witness = lamp.Add<Witness>();
  Simulate(2);
  ASSERT_EQ(witness.collisions.size(), 1u);
  const Collision& landing = witness.collisions[0];
  EXPECT_EQ(landing.ownCollider->Object().name, "Foot");
  EXPECT_FALSE(landing.body);
  EXPECT_TRUE(Near(landing.normal, kUp));
  // The ground's velocity less the lamp's: a fall of 5 gives sqrt(2 * 9.81 * 5) = 9.9, positive
  // because the lamp was moving down.
  EXPECT_NEAR(landing.relativeVelocity.y, 9.9f, 0.3f);
  // The terrain hears of the same contact from its side and is given the lamp's body, whereas the
  // lamp's notice names none, as the terrain has no body.
  EXPECT_EQ(ground.collisions.at(0).collider, landing.ownCollider);
  EXPECT_EQ(ground.collisions.at(0).body, lamp.Get<Rigidbody>());

  lamp.Get<Rigidbody>()->AddImpulse(kUp * 5.f);
  Step(10);
  EXPECT_THAT(witness.seen, ElementsAre("parted"));
}

}  // namespace
}  // namespace tarvik
