/*
 * Runs a kit vehicle in a networked room, with Ann as the local player at the keyboard and the
 * others as scripted players who send calls and streams. The fixture hands a builder to furnish,
 * and the test then calls Host() or Join() before it touches vehicle or seats. Doors, seats and
 * entry calls all lead to the one vehicle with the view kView. Ann acts by standing at a door and
 * pressing keys, her rivals by calls alone, and the tests compare the state of the vehicle with
 * what the scripted players heard.
 */
#include <gmock/gmock.h>

#include "hunt/layers.h"
#include "online/pick_ups/zq_pick_up_item.h"
#include "online/remote_calls.h"
#include "online/world/zq_sync_object.h"
#include "platform/physics/capsule_controller.h"
#include "platform/render/light.h"
#include "platform/render/renderer.h"
#include "platform/vehicle/simple_car.h"
#include "platform/vehicle/simple_plane.h"
#include "support/fingers.h"
#include "support/proving_ground_test.h"
#include "vehicles/kit/vehicle_helpers.h"
#include "vehicles/kit/vehicle_triggers.h"
#include "vehicles/kit/zq_passenger.h"
#include "vehicles/kit/zq_vehicle_manager.h"
#include "vehicles/seats/zq_player_car.h"
#include "vehicles/ui/kit_cameras.h"

namespace tarvik {
namespace {

using testing::ElementsAre;
using testing::FieldsAre;

// Fixed rather than assigned, so that scripted players can address the vehicle and InsAndOuts can
// tell its calls from those of other cars.
constexpr int kView = 100;
constexpr Vec3 kSpot{10, 0, 0};
// Offsets in the vehicle's own space, at ground level. AddDoor puts the trigger there and GetInAt
// stands Ann there, so the two must share them.
constexpr Vec3 kLeftDoor{-2.5f, 0, 0}, kRightDoor{2.5f, 0, 0};

struct KitVehicleTest : ProvingGroundTest {
  Ref<zq_VehicleManager> vehicle;
  Ref<zq_Passenger> seats;
  Ref<BrakeLight> brakeLight;

  // Only stored here. The jet test replaces it before Host(), so a test that wants another vehicle
  // must do so before it enters the room.
  KitVehicleTest() {
    furnish = [this] { AddCar(); };
  }

  static SceneObject& AddDoor(SceneObject& root, Vec3 place) {
    SceneObject& door = root.AddChild("Door", place + kUp * 1.1f).SetLayer(Layer::Zone);
    // Reaches a metre around a centre 1.1 m above the ground, so someone standing at the door's
    // spot is inside it.
    door.Add<SphereCollider>(1.f).SetTrigger();
    return door;
  }

  /// The driver gets in at the left and a passenger at the right.
  SceneObject& AddVehicle(VehicleType type) {
    SceneObject& camera = SceneObject::Create("VehicleCamera");
    camera.Add<zq_VehicleCamera>();
    camera.AddChild("Look", kForward * 20.f);

    SceneObject& root = SceneObject::Create("Vehicle").SetPosition(kSpot).SetLayer(Layer::Car);
    root.tag = "Vehicle";
    root.Add<NetworkView>(kView);
    root.Add<Rigidbody>(1200);
    auto& rig = root.Add<zq_VehicleCameraRig>();
    rig.LookAtTarget = root;
    rig.CameraPosition = root.AddChild("Eye", {0, 3, -7});

    vehicle = root.Add<zq_VehicleManager>();
    vehicle->m_VehicleType = type;
    vehicle->PlayerHolder = root;
    vehicle->DriverPosition = {-0.4f, 1.3f, 0};
    // The left door is both the way in and the place where the driver is put down, which is why
    // AnnDrivesWhileBobRides looks for her within half a metre of it.
    vehicle->ExitPoint = AddDoor(root, kLeftDoor);
    vehicle->ExitPoint->Add<zq_VehicleEnterTrigger>().Vehicle = vehicle;
    root.Add<zq_SyncObject>().TakeMaster = false;

    seats = root.Add<zq_Passenger>();
    SceneObject& door = AddDoor(root, kRightDoor);
    door.Add<zq_PassengerEnterTrigger>().Vehicle = seats;
    // There is one seat, so 0 is the only valid index. The tests for rivals and for bad seat
    // numbers both depend on that.
    seats->Seats = {{.Position = {0.4f, 1.3f, 0},
                     .CameraView = root.AddChild("SeatCamera").SetActive(false),
                     .ExitPoint = door}};
    return root;
  }

  void AddCar() {
    SceneObject& root = AddVehicle(VehicleType::Car);
    root.Add<BoxCollider>(Vec3(1.8f, 1.2f, 4), kUp * 1.1f);
    auto& car = root.Add<SimpleCar>();
    // The front pair comes first, left before right, and only that pair gets true as the wheel's
    // second argument. With a radius of 0.4 m and centres at 0.4 m, the wheels just touch the
    // ground.
    for (const float z : {1.3f, -1.3f}) {
      for (const float x : {-0.8f, 0.8f})
        car.wheels.push_back(root.AddChild("Wheel", {x, 0.4f, z}).Add<Wheel>(0.4f, z > 0));
    }
    vehicle->VehicleScripts = {root.Add<SimpleCarKeys>()};
    vehicle->SteeringWheelPoint = root.AddChild("SteeringWheel");
    SceneObject& lamp = root.AddChild("Lamp");
    lamp.Add<MeshRenderer>();
    brakeLight = lamp.Add<BrakeLight>();
    brakeLight->car = car;
    brakeLight->m_LightsBreaks = {lamp.Add<Light>(Light::Kind::Point)};
  }

  void AddJet() {
    SceneObject& root = AddVehicle(VehicleType::Jet);
    // The jet has no wheels and rests on this box, whose underside is at 0.5 - 1 / 2 = 0 m. The
    // low friction lets it slide along for its take-off.
    root.Add<BoxCollider>(Vec3(2, 1, 3), kUp * 0.5f).SetFriction(0.02f);
    root.Add<SimplePlane>();
    root.Add<zq_AeroPositionFix>();
    vehicle->VehicleScripts = {root.Add<SimplePlaneKeys>()};
  }

  // Works out the door's place from the vehicle's present pose, so it also finds the door after a
  // drive. Whether she gets in is left to the caller to check, since several tests expect a
  // refusal.
  void GetInAt(Vec3 door) {
    StandAt(Horizontal(vehicle->Object().PointToWorld(door)));
    Strike(*this, Key::E);
    Settle();
  }

  // Runs no frame after the release, so what is read straight afterwards still shows the vehicle
  // as it was under the pressed key.
  void Hold(Key key, float seconds) {
    InputFeed::KeyDown(key);
    Simulate(seconds);
    InputFeed::KeyUp(key);
  }

  /// Those of this vehicle; Ann's own car sends them too.
  static std::vector<bool> InsAndOuts(const ScriptedPlayer& player) {
    std::vector<bool> heard;
    for (const ScriptedPlayer::HeardCall& call : player.calls) {
      if (call.view == kView && call.name == Calls::InAndOutEvent.name)
        heard.push_back(ValueAt<bool>(call.arguments, 0).value());
    }
    return heard;
  }

  static int ViewOf(SceneObject& body) { return body.Get<NetworkView>()->ViewId(); }
  Vec3 Position() const { return vehicle->Object().Position(); }

  // Does what a remote driver's game does: takes ownership of the vehicle, announces the ride on
  // the body's view, then reports the entry on the vehicle's view. That report is buffered, so
  // later joiners get it too. The type sent is Car, so this does not suit the jet.
  void TakeWheel(ScriptedPlayer& player, SceneObject& body) {
    player.RequestOwnership(kView);
    player.Call(ViewOf(body), Calls::NetworkKitCarEvent, CallTarget::Others, true, VehicleType::Car,
                kView, true);
    player.Call(kView, Calls::InAndOutEvent, CallTarget::OthersBuffered, true);
    Settle();
  }
};

TEST_F(KitVehicleTest, AnnDrivesWhileBobRides) {
  Host();
  ScriptedPlayer& bob = AddPlayer("Bob");
  SceneObject& bobsBody = SpawnWalker(bob, {13, 1, 0});
  // Ann is not at a door yet, so the key must do nothing.
  Strike(*this, Key::E);
  EXPECT_FALSE(vehicle->LocalInVehicle);

  // Bob has the only seat before Ann tries the right door, so she stays on foot there and can
  // still take the wheel at the left.
  bob.Call(ViewOf(bobsBody), Calls::RpcPassengerEvent, CallTarget::OthersBuffered, true, 0, kView);
  GetInAt(kRightDoor);
  EXPECT_FALSE(ann->Parent());
  GetInAt(kLeftDoor);
  EXPECT_THAT(bob.Heard(Calls::NetworkKitCarEvent),
              ElementsAre(FieldsAre(true, VehicleType::Car, kView, true)));

  Hold(Key::W, 3);
  EXPECT_GT(Position().z, 20);
  // Only the first four values are compared; the pose that follows them changes as the car drives.
  EXPECT_THAT(std::vector(bob.streams[kView].begin(), bob.streams[kView].begin() + 4),
              ElementsAre(NetValue(0.f), NetValue(1.f), NetValue(0.f), NetValue(0.f)));
  Hold(Key::D, 1);
  EXPECT_GT(vehicle->Object().Forward().x, 0.3f);
  Hold(Key::Space, 3);
  // Both places are local to the vehicle. After seven seconds of driving, turning and braking,
  // they show that neither rider has slipped from his seat.
  EXPECT_TRUE(Near(ann->LocalPosition(), vehicle->DriverPosition));
  EXPECT_TRUE(Near(bobsBody.LocalPosition(), seats->Seats[0].Position));

  // A newcomer is told who drives, and what the master knows.
  ScriptedPlayer& cleo = AddPlayer("Cleo");
  Settle();
  EXPECT_EQ(cleo.Heard(Calls::NetworkKitCarEvent).size(), 1u);
  // The position is the one the car started from, although it has by now driven more than 20 m
  // away.
  EXPECT_THAT(cleo.Heard(Calls::InitialSync), ElementsAre(FieldsAre(kSpot, kZero, 200)));

  Strike(*this, Key::E);
  Simulate(1);
  EXPECT_FALSE(ann->Parent());
  EXPECT_TRUE(walker->grounded);
  EXPECT_LT(Distance(ann->Position(), vehicle->ExitPoint->Position()), 0.5f);
  EXPECT_THAT(InsAndOuts(bob), ElementsAre(true, false));
  bob.LeaveRoom();
  Settle();
  EXPECT_FALSE(seats->hasAnySeatOcuped());
}

TEST_F(KitVehicleTest, AnnRidesWhileBobDrivesAndTakesOverWhenHeLeaves) {
  Host();
  ScriptedPlayer& bob = AddPlayer("Bob");
  SceneObject& bobsBody = SpawnWalker(bob, {7, 1, 0});
  TakeWheel(bob, bobsBody);
  EXPECT_TRUE(bobsBody.IsUnder(vehicle->Object()));
  GetInAt(kLeftDoor);
  EXPECT_FALSE(vehicle->LocalInVehicle);

  GetInAt(kRightDoor);
  EXPECT_TRUE(seats->Seats[0].CameraView->IsActive());
  const Vec3 there = kSpot + kForward * 8.f;
  // The rotation is the identity, so Ann's seat offset simply adds to the position: (10, 0, 8) +
  // (0.4, 1.3, 0) = (10.4, 1.3, 8).
  bob.Stream(kView, {NetValue(1000.f), NetValue(0.f), NetValue(1.f), NetValue(1.f), NetValue(there),
                     NetValue(kIdentity)});
  Simulate(2);
  EXPECT_TRUE(Near(ann->Position(), there + seats->Seats[0].Position, 0.5f));
  // Angles read back from 0 to 360, so this is a quarter turn the negative way.
  EXPECT_NEAR(vehicle->SteeringWheelPoint->LocalEulerAngles().z, 270, 0.1f);
  EXPECT_TRUE(brakeLight->Object().Get<Renderer>()->IsEnabled());
  EXPECT_GT(brakeLight->m_LightsBreaks[0]->intensity, 3.5f);

  Strike(*this, Key::E);
  Settle();
  EXPECT_THAT(bob.Heard(Calls::RpcPassengerEvent),
              ElementsAre(FieldsAre(true, 0, kView), FieldsAre(false, 0, kView)));
  EXPECT_TRUE(ann->Get<CapsuleController>()->IsEnabled());
  // Ann was refused at the left door while Bob drove. His leaving must free the wheel and also
  // clear the brake light that his stream had lit.
  bob.LeaveRoom();
  GetInAt(kLeftDoor);
  EXPECT_TRUE(vehicle->isPlayerIn());
  EXPECT_FALSE(brakeLight->Object().Get<Renderer>()->IsEnabled());
}

TEST_F(KitVehicleTest, OfTwoWhoGetInAtOnceTheOneWithoutTheCarStepsOut) {
  Host();
  ScriptedPlayer& bob = AddPlayer("Bob");
  SceneObject& bobsBody = SpawnWalker(bob, {7, 1, 0});
  GetInAt(kLeftDoor);
  TakeWheel(bob, bobsBody);
  Simulate(1.2f);
  EXPECT_FALSE(ann->Parent());
  EXPECT_TRUE(vehicle->RemoteInVehicle);
  // Bob hears of Ann's entry only. She steps out without sending a false, as the car is still
  // occupied, by him.
  EXPECT_THAT(InsAndOuts(bob), ElementsAre(true));
}

TEST_F(KitVehicleTest, OfTwoWhoTakeASeatAtOnceTheLaterComerToTheRoomGetsOut) {
  ScriptedPlayer& bob = AddHost("Bob");
  Join();
  // Claims Ann's seat for the rival by a call alone; the body stands 10 m from the car. Bob, Ann
  // and Cleo entered the room in that order, so Ann wins against Cleo and loses to Bob.
  const auto contest = [&](ScriptedPlayer& rival) -> SceneObject& {
    SceneObject& body = SpawnWalker(rival, {20, 1, 0});
    rival.Call(ViewOf(body), Calls::RpcPassengerEvent, CallTarget::OthersBuffered, true, 0, kView);
    Settle();
    return body;
  };
  GetInAt(kRightDoor);
  contest(AddPlayer("Cleo"));
  EXPECT_EQ(seats->Seats[0].Passenger, ann);

  const SceneObject& bobsBody = contest(bob);
  EXPECT_EQ(seats->Seats[0].Passenger.Get(), &bobsBody);
  EXPECT_FALSE(ann->Parent());
  // She gives the seat up once: the contest she won against Cleo must not have sent a false as
  // well.
  EXPECT_THAT(bob.Heard(Calls::RpcPassengerEvent),
              testing::Contains(FieldsAre(false, 0, kView)).Times(1));
}

TEST_F(KitVehicleTest, ALateJoinerBelievesOnlyTheMasterAndOnlySeatsThatExist) {
  ScriptedPlayer& bob = AddHost("Bob");
  Join();
  ScriptedPlayer& cleo = AddPlayer("Cleo");
  SceneObject& cleosBody = SpawnWalker(cleo, {20, 1, 0});
  // Cleo speaks last, so if her word counted the health would end at 1 and not at 150.
  for (const auto& [player, health] : {std::pair{&bob, 150}, {&cleo, 1}}) {
    player->Call(kView, Calls::SyncHealth, CallTarget::Others, health);
    player->Call(kView, Calls::InitialSync, CallTarget::Others, kUp, kZero, health);
    Settle();
  }
  EXPECT_EQ(vehicle->Health, 150);
  EXPECT_EQ(vehicle->InitialHealth, 150);

  // A seat past the end, one before the start, and a view that belongs to no vehicle. Each must be
  // logged and leave the seats as they were.
  for (const auto& [seat, view] : {std::pair{1, kView}, {-1, kView}, {0, 999}}) {
    cleo.Call(ViewOf(cleosBody), Calls::RpcPassengerEvent, CallTarget::Others, true, seat, view);
    Settle();
    EXPECT_TRUE(TakeLog("there is no seat"));
  }
  // The seat exists this time, but the body is Cleo's and the caller is Bob. Being the master does
  // not let him seat someone else.
  bob.Call(ViewOf(cleosBody), Calls::RpcPassengerEvent, CallTarget::Others, true, 0, kView);
  Settle();
  EXPECT_FALSE(seats->hasAnySeatOcuped());
  EXPECT_THAT(cleo.Heard(Calls::InitialSync), ElementsAre(FieldsAre(kUp, kZero, 150)));
}

TEST_F(KitVehicleTest, TheJetTakesOffClimbsAndTurns) {
  furnish = [this] { AddJet(); };
  Host();
  GetInAt(kLeftDoor);
  // No key is held for these three seconds; the jet gathers speed by itself before S lifts the
  // nose.
  Simulate(3);
  Hold(Key::S, 0.8f);
  Simulate(3);
  EXPECT_GT(Position().y, 30);
  Hold(Key::D, 0.5f);
  Simulate(3);
  EXPECT_GT(Position().y, 60);
  EXPECT_GT(Horizontal(vehicle->Object().Forward()).x, 0.4f);
  EXPECT_TRUE(Near(ann->LocalPosition(), vehicle->DriverPosition));

  // She leaves in mid-air from a jet that has been turning, and must stand upright at once instead
  // of keeping its tilt.
  ann->Get<zq_PlayerCar>()->ExitVehicle();
  EXPECT_TRUE(Near(ann->Up(), kUp));
  Simulate(2);
  EXPECT_LT(Length(Horizontal(vehicle->Object().Get<Rigidbody>()->Velocity())), 25);
}

TEST_F(KitVehicleTest, AForceAreaPushesACarOnlyWhileItIsInside) {
  Host();
  // Turned by -90 degrees, the area has its local x axis along the world's z, the way the car is
  // pushed.
  SceneObject& area =
      SceneObject::Create("Wind").SetWorldPose({kSpot, Euler(0, -90, 0)}).SetLayer(Layer::Zone);
  area.Add<zq_FactorArea>();
  area.Add<BoxCollider>(Vec3(6)).SetTrigger();
  Simulate(8);
  const Vec3 rest = Position();
  // The area reaches 3 m from its centre and the car's box 2 m from its own, so beyond 5 m they no
  // longer touch. At over 8 m the car has rolled clear, and the next second shows that it stands.
  EXPECT_GT(rest.z, 8);
  Simulate(1);
  EXPECT_TRUE(Near(Position(), rest, 0.05f));
}

TEST_F(KitVehicleTest, CollectsThePickUpsThatAllowIt) {
  Host();
  std::vector<bool> taken;
  for (const bool allowed : {false, true}) {
    SceneObject& find = SceneObject::Create("Find").SetLayer(Layer::Interactive);
    // Both lie straight ahead of the car, the forbidden one nearer, so the car has to pass through
    // it to reach the other.
    find.SetPosition(kSpot + Vec3(0, 1, allowed ? 9 : 5)).Add<SphereCollider>(1.f).SetTrigger();
    zq_PickUpItem& item = find.Add<zq_PickUpItem>();
    item.CanVehiclePickup = allowed;
    // The flag is captured by value because it changes with each turn of the loop; the list is
    // shared and outlives both items.
    item.OnPickup.Add([&taken, allowed] { taken.push_back(allowed); });
  }
  GetInAt(kLeftDoor);
  Hold(Key::W, 3);
  EXPECT_EQ(taken, std::vector{true});
}

}  // namespace
}  // namespace tarvik
