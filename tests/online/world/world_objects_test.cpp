/*
 * Checks that doors, a gate, a crate and a moving platform stay alike for all players in a room,
 * and then that two decorations move without one. The fixture builds the objects with fixed view
 * ids, by which scripted players address them. A test either hosts the room itself or lets Bob
 * host and joins him, which decides whose game is the master. Scripted players send calls and
 * streams as the remote side, and what they heard or were streamed shows what the local game sent.
 */
#include "hunt/layers.h"
#include "online/remote_calls.h"
#include "online/world/decorations.h"
#include "online/world/doors.h"
#include "online/world/zq_draggable_object.h"
#include "online/world/zq_move_platform.h"
#include "online/world/zq_sync_object.h"
#include "platform/render/material.h"
#include "platform/ui/text.h"
#include "support/fingers.h"
#include "support/physics_test.h"
#include "support/proving_ground_test.h"

namespace tarvik {
namespace {

// The ids run on from 100, so the gate is 101, the crate 102 and the platform 103.
enum View { kDoors = 100, kGate, kCrate, kPlatform };

constexpr Vec3 kGateway{20, 0, 0}, kCrateStart{-20, 0.3f, 0}, kDock{40, 0.1f, 40};

class WorldObjectsTest : public ProvingGroundTest {
 public:
  WorldObjectsTest() {
    // The constructor just stores this function. The objects are built when the fixture calls it.
    furnish = [this] {
      AddDoors();
      AddGate();
      AddCrate();
      AddPlatform();
    };
  }

  void AddDoors() {
    SceneObject& house = CreateAt("House", {0, 0, 20});
    house.Add<NetworkView>(kDoors);
    zq_DoorManagers& manager = house.Add<zq_DoorManagers>();
    // The order of registration gives each door its number, and that number is what `RpcDoorState`
    // and the list in `RpcAllDoorState` refer to.
    for (Ref<zq_SimpleDoor>& door : doors)
      manager.RegisteDoor(door = house.AddChild("Door").Add<zq_SimpleDoor>());
  }

  void AddGate() {
    SceneObject& frame = CreateAt("Gate", kGateway).SetLayer(Layer::Zone);
    frame.Add<NetworkView>(kGate);
    // The trigger reaches 3 units from the gate, so a player 2 units in front is at it and one at
    // the origin, 20 units off, is not.
    frame.Add<SphereCollider>(3).SetTrigger();
    gate = frame.Add<zq_Door>();
    gate->Door = frame.AddChild("Bars");
    // Both ends are world positions, so they include the gateway. Open bars stand 3 units higher.
    gate->PositionFrom = kGateway;
    gate->PositionTo = kGateway + kUp * 3.f;
    gate->CloseText = "Close";
    gate->DoorText = frame.AddChild("Prompt").SetActive(false);
    gate->DoorText->Add<Text>();
  }

  void AddCrate() {
    // A cube of 0.6 with its centre at 0.3 rests on the ground, so a crate that has fallen shows a
    // height of 0.3.
    SceneObject& box = AddBlock("Crate", kCrateStart, Vec3(0.6f));
    box.Add<NetworkView>(kCrate);
    box.Add<Rigidbody>(8);
    box.Add<zq_SyncObject>();
    crate = box.Add<zq_DraggableObject>();
    crate->CameraPoint = kCrateStart;
  }

  /// Under a parent that stands away from the origin.
  void AddPlatform() {
    // The stops are relative to the parent. A mix-up with world positions would show, because the
    // dock is not at the origin.
    SceneObject& deck = CreateAt("Dock", kDock).AddChild("Platform");
    deck.Add<NetworkView>(kPlatform);
    deck.Add<BoxCollider>(Vec3(4, 0.2f, 4));
    // A second, trigger box lies over the solid deck to notice whoever stands there.
    deck.Add<BoxCollider>(Vec3(4, 2, 4), kUp).SetTrigger();
    deck.Add<Rigidbody>().SetKinematic().interpolate = false;
    platform = deck.Add<zq_MovePlatform>();
    // Two entries make three stops, since the starting place counts as stop 0. The 2 is the speed
    // in units a second, as the tests below measure.
    platform->Positions = {{kRight * 5.f, 2, 1}, {kRight * 10.f, 2, 1}};
  }

  float Yaw(int door) const { return doors[door]->Object().EulerAngles().y; }
  Vec3 CratePlace() const { return crate->Object().Position(); }
  Vec3 PlatformPlace() const { return platform->Object().Position(); }
  static Vec3 Seen(ScriptedPlayer& player, int view) {
    return ValueAt<Vec3>(player.streams[view], 0).value();
  }

  Ref<zq_SimpleDoor> doors[2];
  Ref<zq_Door> gate;
  Ref<zq_DraggableObject> crate;
  Ref<zq_MovePlatform> platform;
};

TEST_F(WorldObjectsTest, DoorsSwingForEveryoneAndTheMasterTellsNewcomers) {
  Host();
  ScriptedPlayer& bob = AddPlayer("Bob");
  doors[1]->Intercalate();
  bob.Call(kDoors, Calls::RpcDoorState, CallTarget::Others, 0, 1);
  // Halfway through, the angle must lie strictly between shut and open, which shows that the door
  // swings and does not jump.
  Simulate(0.2f);
  EXPECT_GT(Yaw(0), 1);
  EXPECT_LT(Yaw(0), 89);
  Simulate(2);
  EXPECT_NEAR(Yaw(0), 90, 0.01f);
  // Bob hears of door 1, which was toggled here, but gets no echo of door 0, which he toggled
  // himself.
  EXPECT_EQ(bob.Heard(Calls::RpcDoorState), (std::vector<std::tuple<int, int>>{{1, 1}}));

  doors[0]->Intercalate();
  // There are doors 0 and 1, so -1 and 2 fall just outside on either side. The list after them
  // comes from a guest and must not override the master's doors.
  for (const int wild : {-1, 2}) bob.Call(kDoors, Calls::RpcDoorState, CallTarget::Others, wild, 1);
  bob.Call(kDoors, Calls::RpcAllDoorState, CallTarget::Others, {1, 0});
  Settle();
  EXPECT_TRUE(TakeLog("unknown door"));
  SceneObject::Create("Stray").Add<zq_SimpleDoor>().Open();
  EXPECT_TRUE(TakeLog("Door is not register in this map door list."));

  ScriptedPlayer& cat = AddPlayer("Cat");
  Settle();
  // Door 0 was opened by Bob and shut again here, and door 1 was left open: hence 0 and 1,
  // untouched by Bob's list of 1 and 0.
  EXPECT_EQ(std::get<0>(cat.Heard(Calls::RpcAllDoorState).at(0)), (std::vector{0, 1}));
}

TEST_F(WorldObjectsTest, ALateJoinerFindsDoorsAsTheyStandAndPassesThatOnAsMaster) {
  ScriptedPlayer& bob = AddHost("Bob");
  // The calls are buffered and replayed to whoever joins later. Three toggles lead from shut to
  // open, shut and open again, so the bars end at the top.
  for (int toggle = 0; toggle < 3; ++toggle)
    bob.Call(kGate, Calls::DoorEvent, CallTarget::OthersBuffered);
  Join();
  EXPECT_TRUE(Near(gate->Door->Position(), gate->PositionTo, 0.01f));
  // The list has one state more than there are doors. The first two must still apply.
  bob.Call(kDoors, Calls::RpcAllDoorState, CallTarget::Others, {0, 1, 1});
  Settle();
  EXPECT_NEAR(Yaw(1), 90, 0.01f);

  bob.LeaveRoom();
  Settle();
  ScriptedPlayer& cat = AddPlayer("Cat");
  Settle();
  EXPECT_EQ(std::get<0>(cat.Heard(Calls::RpcAllDoorState).at(0)), (std::vector{0, 1}));
  // The buffered toggles outlast Bob, who sent them, so Cat receives all three.
  EXPECT_EQ(cat.Heard(Calls::DoorEvent).size(), 3u);
}

TEST_F(WorldObjectsTest, TheKeyWorksAGateOnlyForTheLocalPlayerAtIt) {
  Host();
  ScriptedPlayer& bob = AddPlayer("Bob");
  // Bob's body stands in the gate's trigger on the player layer, yet the key pressed here must not
  // open the gate on his behalf.
  SpawnWalker(bob, kGateway + kUp).SetLayer(Layer::Player);
  Settle();
  Strike(*this, Key::F);
  EXPECT_FALSE(gate->Open);

  StandAt(kGateway - kForward * 2.f);
  EXPECT_TRUE(gate->DoorText->IsActive());
  Strike(*this, Key::F);
  Simulate(1);
  EXPECT_TRUE(Near(gate->Door->Position(), gate->PositionTo, 0.01f));
  EXPECT_EQ(gate->DoorText->Get<Text>()->Value(), "Close");
  EXPECT_EQ(bob.Heard(Calls::DoorEvent).size(), 1u);

  StandAt(kZero);
  EXPECT_FALSE(gate->DoorText->IsActive());
  // A gate that loses its bars must log the lack and switch itself off.
  gate->Door = nullptr;
  Step(2);
  EXPECT_TRUE(TakeLog("The door transform not yet been assigned to: /Gate"));
  EXPECT_FALSE(gate->IsEnabled());
}

TEST_F(WorldObjectsTest, ADraggedBodyFollowsItsHandleForAllUntilItIsPulledTooFar) {
  ScriptedPlayer& bob = AddHost("Bob");
  Join();
  crate->Take();
  // The handle moves by (1, 1.5, 0), a distance of about 1.8, and the body follows. The pull of
  // 2.5 further down is too far and ends the drag.
  const Vec3 lifted = kCrateStart + Vec3(1, 1.5f, 0);
  crate->Drag(lifted);
  Simulate(2);
  EXPECT_EQ(crate->OwnerID(), Net().LocalPlayer()->userId);
  EXPECT_TRUE(Near(CratePlace(), lifted, 0.2f));
  ScriptedPlayer& cat = AddPlayer("Cat");
  Simulate(0.3f);
  for (ScriptedPlayer* other : {&bob, &cat}) {
    EXPECT_TRUE(Near(Seen(*other, kCrate), CratePlace(), 0.05f));
    // Cat joined after the crate was taken, so she has to be told separately. Each player hears it
    // exactly once.
    EXPECT_EQ(other->Heard(Calls::RpcDraggable), std::vector<std::tuple<bool>>{true});
  }

  crate->Drag(CratePlace() + kRight * 2.5f);
  Simulate(2);
  EXPECT_FALSE(crate->isDrag);
  // The helper object for the drag must go along with the hold, or the crate could not fall back
  // to its resting height.
  EXPECT_FALSE(FindByName("DragJoin"));
  EXPECT_NEAR(Seen(bob, kCrate).y, 0.3f, 0.05f);
  EXPECT_EQ(bob.Heard(Calls::RpcDraggable).back(), std::tuple(false));
}

TEST_F(WorldObjectsTest, ABodyThatAnotherTakesHangsWhereHeHasItAndFallsWhenHeLeaves) {
  ScriptedPlayer& bob = AddHost("Bob");
  Join();
  crate->Take();
  Settle();
  const Vec3 lifted = kCrateStart + kUp * 2.f;
  // Bob takes over the view before he streams, as a stream counts from the view's owner.
  bob.RequestOwnership(kCrate);
  bob.Call(kCrate, Calls::RpcDraggable, CallTarget::Others, true);
  Settle();
  bob.Stream(kCrate, {lifted, Euler(0, 40, 0)});
  Simulate(1);
  EXPECT_FALSE(crate->IsHeldHere());
  EXPECT_TRUE(crate->isDrag);
  // For a second no new stream arrives, and the crate must hang there without gravity pulling it
  // down.
  EXPECT_TRUE(Near(CratePlace(), lifted, 0.01f));
  EXPECT_NEAR(crate->Object().EulerAngles().y, 40, 0.1f);

  bob.LeaveRoom();
  Simulate(2);
  EXPECT_FALSE(crate->isDrag);
  // When the holder leaves, the local player inherits the crate and lets it drop to where it
  // began.
  EXPECT_EQ(crate->View()->Owner(), Net().LocalPlayer());
  EXPECT_TRUE(Near(CratePlace(), kCrateStart, 0.05f));
}

TEST_F(WorldObjectsTest, APlatformVisitsItsStopsInALoopOrBackAndForth) {
  Host();
  // A loop goes from stop 2 back to 0. Back and forth, stop 2 comes up twice at the turn while
  // stop 0 comes up once.
  for (const auto& [pingPong, expected] :
       {std::pair(false, std::vector{1, 2, 0, 1, 2, 0}), {true, {1, 2, 2, 1, 0, 1, 2, 2}}}) {
    platform->PingPong = pingPong;
    platform->CurrentPosition = 0;
    std::vector<int> stops;
    while (stops.size() < expected.size()) {
      platform->GoToNext();
      stops.push_back(platform->CurrentPosition);
    }
    EXPECT_EQ(stops, expected);
  }
}

TEST_F(WorldObjectsTest, TheMastersPlatformCarriesTheWalkerAndComesHome) {
  Host();
  ScriptedPlayer& bob = AddPlayer("Bob");
  // `CurrentPosition` is the stop being headed for. At 1 the platform is still at the dock; at 2
  // it has reached stop 1, 5 units to the right.
  ASSERT_TRUE(StepUntil([&] { return platform->CurrentPosition == 1; }));
  StandAt(PlatformPlace() + kUp * 0.1f);
  ASSERT_TRUE(StepUntil([&] { return platform->CurrentPosition == 2; }));
  EXPECT_TRUE(Near(PlatformPlace(), kDock + kRight * 5.f, 0.06f));
  EXPECT_TRUE(Near(Seen(bob, kPlatform), PlatformPlace(), 0.06f));
  Simulate(2);
  // Two seconds at 2 units a second take it from 5 to 9 units off the dock.
  EXPECT_NEAR(PlatformPlace().x, kDock.x + 9, 0.1f);
  EXPECT_TRUE(Near(ann->Position(), PlatformPlace() + kUp * 1.1f, 0.3f));

  StandAt(kZero);
  // The walker rides as a child of the platform, so stepping off has to release her, or she would
  // be dragged along.
  EXPECT_FALSE(ann->Parent());
  ASSERT_TRUE(StepUntil([&] { return platform->CurrentPosition == 1; }));
  EXPECT_TRUE(Near(PlatformPlace(), kDock, 0.06f));
}

TEST_F(WorldObjectsTest, APlatformFollowsTheMasterAndIsDrivenOnByTheNext) {
  ScriptedPlayer& bob = AddHost("Bob");
  Join();
  const Vec3 underWay = kDock + kRight * 7.f;
  bob.Stream(kPlatform, {underWay, kZero});
  // The place is streamed once and then nothing for three seconds. The platform must stay there,
  // as a guest does not drive it.
  Simulate(3);
  EXPECT_TRUE(Near(PlatformPlace(), underWay));

  bob.HandMasterTo(*bob.FindPlayer(Net().LocalPlayer()->actor));
  Simulate(1);
  // After the handover this game drives on from where the platform stood: one second at speed 2
  // gives 2 units.
  EXPECT_NEAR(Distance(PlatformPlace(), underWay), 2, 0.2f);
  EXPECT_TRUE(Near(Seen(bob, kPlatform), PlatformPlace(), 0.4f));

  // Handed back, it must not be driven from both sides.
  Net().HandMasterTo(*Net().FindPlayer(bob.LocalPlayer()->actor));
  // The role of master and the ownership of the view pass separately, so Bob claims the view
  // before he streams again.
  bob.RequestOwnership(kPlatform);
  Settle();
  bob.Stream(kPlatform, {underWay, kZero});
  Simulate(3);
  EXPECT_TRUE(Near(PlatformPlace(), underWay));
}

using DecorationsTest = EngineTest;

// In 1.5 seconds the sign sinks by 0.5 and turns by 22.5 degrees, and the texture slides from 1 to
// 0.7. The slide starts from the offset already set and leaves the second coordinate alone.
TEST_F(DecorationsTest, ThingsFloatAndTexturesSlide) {
  SceneObject& sign = CreateAt("Sign", {1, 2, 3});
  sign.Add<zq_FloatingObject>();
  const auto material = sign.Add<zq_TextureOffset>().Panner = Material::Lit();
  material->SetTextureOffset(Material::kMainTexture, {1, 0.5f});
  Simulate(1.5f);
  EXPECT_TRUE(Near(sign.Position(), {1, 1.5f, 3}, 0.01f));
  EXPECT_NEAR(sign.EulerAngles().y, 22.5f, 0.3f);
  EXPECT_TRUE(
      Near({material->GetTextureOffset(Material::kMainTexture), 0}, {0.7f, 0.5f, 0}, 0.01f));
}

}  // namespace
}  // namespace tarvik
