/*
 * Drives Ann's walker by keys over a proving ground and reads back speed, height, state, health
 * and sound. Extra blocks are set through furnish before Host builds the ground, and StandAt puts
 * her at the place a case needs. The later tests add scripted players to see what the room hears
 * of her falls and how a copy of another walker behaves.
 */
#include <algorithm>

#include "content/sound/sounds.h"
#include "hunt/layers.h"
#include "online/players/player_damage.h"
#include "online/remote_calls.h"
#include "online/room/round.h"
#include "platform/audio/audio.h"
#include "platform/input/input.h"
#include "platform/input/input_feed.h"
#include "platform/physics/capsule_controller.h"
#include "support/fingers.h"
#include "support/physics_test.h"
#include "support/proving_ground_test.h"

namespace tarvik {
namespace {

class WalkerTest : public ProvingGroundTest {
 public:
  /// The ground velocity that these keys give.
  Vec3 Pace(const std::vector<Key>& keys) {
    for (const Key key : keys) InputFeed::KeyDown(key);
    // Five steps bring her to full speed before it is read. The two after the release let the keys
    // go up before the next call.
    Step(5);
    const Vec3 velocity = Horizontal(walker->Velocity());
    for (const Key key : keys) InputFeed::KeyUp(key);
    Step(2);
    return velocity;
  }

  /// Gives the height that her feet reach before she lands.
  float Fly() {
    float top = 0;
    EXPECT_TRUE(StepUntil([&] {
      // Her position lies 1 above her feet.
      top = std::max(top, ann->Position().y - 1);
      return walker->grounded;
    }));
    Step(3);
    return top;
  }

  static bool Hears(Sounds::Path sound) {
    // Compares by the name of the clip; any count above zero becomes true.
    return std::ranges::count(Audio::Playing(), Sounds::Load(sound)->Name());
  }
};

TEST_F(WalkerTest, WalksRunsAndSneaksWhileThePointerIsFree) {
  Host();
  EXPECT_TRUE(Near(Pace({Key::W}), {0, 0, 6}, 0.05f));
  // 6 divided by √2 is 4.24 on each axis, so walking diagonally is no faster.
  EXPECT_TRUE(Near(Pace({Key::W, Key::D}), {4.24f, 0, 4.24f}, 0.05f));
  EXPECT_TRUE(Near(Pace({Key::W, Key::LeftShift}), {0, 0, 11}, 0.05f));
  // Running works forwards only; backwards the shift key changes nothing.
  EXPECT_TRUE(Near(Pace({Key::S, Key::LeftShift}), {0, 0, -6}, 0.05f));
  // With the right mouse button held she sneaks, even though shift is down too.
  EXPECT_TRUE(Near(Pace({Key::W, Key::LeftShift, Key::MouseRight}), {0, 0, 2}, 0.05f));
  Input::CapturePointer(true);
  EXPECT_TRUE(Near(Pace({Key::W}), kZero, 0.05f));
}

TEST_F(WalkerTest, CrouchesAndStandsOnlyWhereThereIsRoom) {
  // The underside is at 1.75 - 0.25 = 1.5, which leaves room for the crouched 1.4 but not for the
  // standing 2.
  furnish = [] { AddBlock("Roof", {0, 1.75f, 10}, {4, 0.5f, 4}); };
  Host();
  Strike(*this, Key::C);
  Simulate(2);
  EXPECT_FLOAT_EQ(ann->Get<CapsuleController>()->Height(), 1.4f);
  EXPECT_NEAR(walker->cameraHolder->LocalPosition().y, walker->crouchHeight, 0.01f);
  // A capsule that shrank about its middle would let her position sink to 0.7.
  EXPECT_NEAR(ann->Position().y, 1, 0.05f);
  EXPECT_TRUE(Near(Pace({Key::W}), {0, 0, 2}, 0.05f));

  StandAt({0, 0, 10});
  Strike(*this, Key::C);
  // Under the roof the key is refused and she stays down; the same key works again in the open.
  EXPECT_EQ(walker->m_PlayerState, PlayerState::Crouch);

  StandAt(kZero);
  Strike(*this, Key::C);
  Simulate(2);
  EXPECT_EQ(walker->m_PlayerState, PlayerState::Stand);
  EXPECT_FLOAT_EQ(ann->Get<CapsuleController>()->Height(), 2);
  EXPECT_NEAR(walker->cameraHolder->LocalPosition().y, walker->normalHeight, 0.01f);
}

TEST_F(WalkerTest, TheRoundsEndStopsHerWhereSheStands) {
  Host();
  zq_RoundTime& round = FindByTag("GameController")->Get<zq_RoundTime>();
  round.RoundDuration = 10;
  // The clock also reads 0 before it starts, so the wait for the end would succeed at once without
  // this one.
  ASSERT_TRUE(StepUntil([&] { return round.CurrentTime > 0; }, 1));
  ASSERT_TRUE(StepUntil([&] { return round.CurrentTime == 0; }, 12));
  const Vec3 feet = ann->Position();
  Strike(*this, Key::C);
  Pace({Key::W});
  EXPECT_FALSE(walker->IsEnabled());
  EXPECT_NEAR(walker->cameraHolder->LocalPosition().y, walker->normalHeight, 0.01f);
  EXPECT_TRUE(Near(ann->Position(), feet));
}

TEST_F(WalkerTest, JumpsASecondTimeOnlyAfterAMomentAndCanSteerThat) {
  Host();
  Strike(*this, Key::Space);
  // Pressed too soon after the first jump, this one must not count: the state stays Jump and she
  // rises only 1.6.
  Strike(*this, Key::Space);
  EXPECT_EQ(walker->m_PlayerState, PlayerState::Jump);
  // A plain jump cannot be steered, whereas the second one below moves at 4.5.
  EXPECT_TRUE(Near(Pace({Key::W}), kZero, 0.05f));
  EXPECT_NEAR(Fly(), 1.6f, 0.15f);
  EXPECT_EQ(walker->m_PlayerState, PlayerState::Stand);

  Strike(*this, Key::Space);
  Simulate(0.35f);
  Strike(*this, Key::Space);
  EXPECT_EQ(walker->m_PlayerState, PlayerState::SuperJump);
  EXPECT_TRUE(Near(Pace({Key::W}), {0, 0, 4.5f}, 0.05f));
  // A third press in the air adds nothing to the height expected next.
  Strike(*this, Key::Space);
  EXPECT_NEAR(Fly(), 1.6f + 4.9f, 0.3f);
}

TEST_F(WalkerTest, ALongFallHurtsAndTheRoomHearsOfIt) {
  Host();
  ScriptedPlayer& bob = AddPlayer("Bob");
  // The lower fall is free and the higher one costs 27, so the room must hear of exactly one blow.
  for (const float height : {9.8f, 12.f}) {
    StandAt(kUp * height);
    Fly();
  }
  Settle();
  EXPECT_EQ(ann->Get<zq_PlayerDamage>()->health, 100 - 27);
  const std::vector<std::tuple<int, uint8_t, int>> fall{{27, 0, -1}};
  EXPECT_EQ(bob.Heard(Calls::RpcDoDamage), fall);
  // One who comes later counts her health alike.
  ScriptedPlayer& cat = AddPlayer("Cat");
  // Cat was not there at the fall, so the call has to be kept for her.
  ASSERT_TRUE(StepUntil([&] { return !cat.Heard(Calls::RpcDoDamage).empty(); }));
  EXPECT_EQ(cat.Heard(Calls::RpcDoDamage), fall);
}

TEST_F(WalkerTest, SlidesOffASteepSlopeAndPushesWhatIsLooseButNoVehicle) {
  furnish = [] { AddBlock("Slope", {50, 0, 0}, {20, 1, 20}).SetRotation(Euler(0, 0, 53)); };
  Host();
  // The two boxes differ only in their tag: the wooden one must be pushed beyond 2.5 and the
  // vehicle must stay.
  for (const std::string tag : {"Vehicle", "Wood"}) {
    SceneObject& box = AddBlock("Box", {0, 0.5f, 2}, kOne);
    box.tag = tag;
    box.Add<Rigidbody>(2);
    StandAt(kZero);
    InputFeed::KeyDown(Key::W);
    Simulate(0.8f);
    InputFeed::KeyUp(Key::W);
    EXPECT_EQ(box.Position().z > 2.5f, tag == "Wood") << tag;
    box.Destroy();
    // The step lets the first box vanish before the second is set in its place.
    Step();
  }

  walker->slideWhenOverSlopeLimit = true;
  // Just above the slope: 5 × tan 53° is about 6.6, and half the thickness over cos 53° adds 0.8,
  // which makes about 7.5.
  StandAt({55, 7.8f, 0});
  ASSERT_TRUE(StepUntil([&] { return walker->grounded; }));
  Step(3);
  EXPECT_TRUE(Near(walker->Velocity(), Euler(0, 0, 53) * -kRight * 12.f, 1));
}

TEST_F(WalkerTest, HangsOnALadderIsLiftedByAForceAndStopsAtDeath) {
  Host();
  walker->OnLadder();
  // She is taken up to 30 and down again while on the ladder. That drop must not count as a fall,
  // as her full health shows after the landing.
  StandAt(kUp * 30.f);
  StandAt(kUp * 3.f);
  Simulate(0.5f);
  EXPECT_NEAR(ann->Position().y, 4.05f, 0.01f);
  walker->JumpOffLadder();
  Fly();
  EXPECT_GT(ann->Position().z, 2);
  EXPECT_EQ(ann->Get<zq_PlayerDamage>()->health, 100);

  walker->SetFactor(true, kUp, 5, 0);
  // From a position of 1, a speed of 5 lifts her to 6 in one second.
  Simulate(1);
  EXPECT_NEAR(ann->Position().y, 6, 0.15f);

  // A death in the room stops her legs and her look, though the seconds until she is back run on.
  ann->Get<zq_PlayerDamage>()->Kill();
  Step();
  // Taken one step after the death, so what follows compares only the effect of the keys and the
  // mouse.
  const Pose before = ann->WorldPose();
  Pace({Key::W, Key::C});
  InputFeed::MouseMove({100, 100}, {40, 0});
  Step();
  EXPECT_TRUE(Near(ann->Position(), before.position));
  EXPECT_EQ(ann->Rotation(), before.rotation);
  EXPECT_EQ(walker->m_PlayerState, PlayerState::Stand);
}

TEST_F(WalkerTest, StepsSoundOfTheSurfaceAndACopyOnlyFollowsItsStream) {
  furnish = [] { AddBlock("Deck", {50, 0, 0}, {20, 0.2f, 20}).tag = "Wood"; };
  Host();
  StandAt({50, 0.1f, 0});
  Simulate(1.5f);
  Pace({Key::W});
  EXPECT_TRUE(Hears(Sounds::kStepWood));
  EXPECT_FALSE(Hears(Sounds::kStepGrass));
  EXPECT_NE(walker->BobObject->LocalPosition(), kZero);

  ScriptedPlayer& bob = AddPlayer("Bob");
  SceneObject& copy = SpawnWalker(bob, {40, 5, 0});
  // The key is Ann's, so the copy must neither walk with her nor fall from its height of 5.
  Pace({Key::W});
  EXPECT_TRUE(Near(copy.Position(), {40, 5, 0}));
  // The position stays the same and only a velocity of 6 is sent, so the steps must come from the
  // stream. Ann herself is on wood, which tells them from hers.
  bob.Stream(copy.Get<NetworkView>()->ViewId(),
             {copy.Position(), kZero, kZero, kIdentity, kForward * 6.f});
  EXPECT_TRUE(StepUntil([] { return Hears(Sounds::kStepGrass); }, 1));
}

}  // namespace
}  // namespace tarvik
