/*
 * Drives a capsule controller over steps, slopes, hills, walls and ceilings and checks where it
 * ends up. Walk issues many small moves, each with a downward press, and keeps the flags of the
 * last one, while Feet keeps the latest ground normal from the hits. Expected places include a gap
 * of 0.02 to surfaces: before a face at 2, a radius of 0.4 stops at 1.58.
 */
#include "platform/physics/capsule_controller.h"

#include "support/physics_test.h"

namespace tarvik {
namespace {

struct Feet : Component {
  Vec3 groundNormal;

  void OnControllerHit(const ControllerHit& hit) override {
    // Only hits of a downward move count, so bumping sideways into a wall does not replace the
    // ground's normal.
    if (hit.moveDirection.y < 0) groundNormal = hit.normal;
  }
};

struct Controller : EngineTest {
  SceneObject& player = SceneObject::Create("Player");
  CapsuleController& controller = player.Add<CapsuleController>(0.4f, 1.8f, kUp * 0.9f);
  Feet& feet = player.Add<Feet>();

  /// As a motor walks: in small moves, pressed onto the ground.
  void Walk(
      Vec3 way, const std::function<void()>& check = [] {}) {
    // Adding 0.5 rounds to the nearest: a quotient such as 39.99 would otherwise be cut to 39
    // moves.
    const int moves = static_cast<int>(Length(way) / 0.1f + 0.5f);
    for (int i = 0; i < moves; ++i) {
      flags = controller.Move(Normalized(way) * 0.1f - kUp * 0.3f);
      check();
    }
  }

  CollisionFlags flags;
};

TEST_F(Controller, ClimbsStepsUpToItsOffsetOnLevelFooting) {
  AddFloor();
  for (const auto& [height, climbs] :
       {std::pair{0.1f, true}, {0.29f, true}, {0.35f, false}, {1, false}}) {
    SCOPED_TRACE(height);
    SceneObject& step = AddBlock("Step", {0, height / 2, 7}, {10, height, 10});
    player.SetPosition(kZero);
    Walk(kForward * 4.f, [&] { EXPECT_TRUE(Near(feet.groundNormal, kUp, 0.01f)); });
    EXPECT_NEAR(player.Position().y, climbs ? height : 0, 0.025f);
    EXPECT_NEAR(player.Position().z, climbs ? 4 : 1.58f, 0.02f);
    EXPECT_EQ(flags.sides, !climbs);
    EXPECT_TRUE(flags.below);
    step.SetActive(false);
  }
}

TEST_F(Controller, ClimbsSlopesUpToItsLimitAndStandsStillOnThem) {
  for (const auto& [degrees, climbs] :
       {std::pair{20.f, true}, {44, true}, {50, false}, {75, false}}) {
    SCOPED_TRACE(degrees);
    const float rise = std::tan(Radians(degrees));
    Terrain& terrain = AddTerrain([&](Vec2 p) { return std::max(p.y - 2, 0.f) * rise; });
    player.SetPosition({0.3f, 0, 0});
    Walk(kForward * 6.f);
    // The round foot meets a slope before the axis does, by 0.4 * tan(half the angle): 0.19 at 50
    // degrees and 0.31 at 75. A blocked walk thus ends near 1.81 or 1.69 rather than at 2.
    EXPECT_NEAR(player.Position().z, climbs ? 6 : 1.75f, climbs ? 0.01f : 0.12f);
    const Vec3 stand = player.Position();
    for (int i = 0; i < 200; ++i) controller.Move(-kUp * 0.3f);
    EXPECT_TRUE(Near(player.Position(), stand));
    EXPECT_TRUE(Near(feet.groundNormal, terrain.NormalAt(stand), 0.01f));
    terrain.Object().SetActive(false);
  }
}

TEST_F(Controller, CrossesHillsWithoutSnaggingOrLeavingTheGround) {
  const Terrain& terrain = AddTerrain(Hills);
  player.SetPosition(terrain.OnGround({-150, 0, -100}) - kUp * 2.f);
  Walk({300, 0, 170}, [&] {
    // A failed ASSERT leaves only this lambda, so the walk itself goes on.
    ASSERT_TRUE(flags.below && !flags.sides);
    ASSERT_NEAR(player.Position().y - terrain.HeightAt(player.Position()), 0.06f, 0.05f);
  });
  EXPECT_TRUE(Near(Horizontal(player.Position()), {150, 0, 70}, 0.1f));
}

TEST_F(Controller, SlidesAlongAWallIntoACornerAndRoundATrunk) {
  AddFloor();
  AddBlock("Wall", {0, 2, 2.5f}, {400, 4, 1});
  AddBlock("Side", {10.5f, 2, 0}, {1, 4, 400});
  Walk({5, 0, 5});
  EXPECT_TRUE(Near(player.Position(), {5, 0.02f, 1.58f}, 0.03f));
  Walk({20, 0, 20});
  EXPECT_TRUE(Near(player.Position(), {9.58f, 0.02f, 1.58f}, 0.015f));

  // Stands a little to the right of the path, so the way round is on the left, at 0.1 - 0.4 - 0.4
  // - 0.02 = -0.72.
  CreateAt("Trunk", {0.1f, 2, -3}).Add<CapsuleCollider>(0.4f, 8);
  player.SetPosition(kZero);
  Walk(-kForward * 8.f);
  EXPECT_LT(player.Position().z, -6);
  EXPECT_NEAR(player.Position().x, -0.72f, 0.1f);
}

TEST_F(Controller, StopsAtACeilingFallsPastAWallAndGetsOutOfWhatItIsPutIn) {
  AddFloor();
  AddBlock("Roof", {0, 3.5f, 0}, {4, 1, 4});
  EXPECT_TRUE(controller.Move(kUp * 5.f).above);
  EXPECT_NEAR(player.Position().y, 1.18f, 0.01f);

  AddBlock("Tower", {10, 10, 0}, {2, 20, 2});
  // Starts 0.3 deep in the tower, whose side is at 9. The move has to push the capsule out to 9 -
  // 0.42 = 8.58 and still let it fall the full 5.
  player.SetPosition({8.9f, 15, 0});
  EXPECT_FALSE(controller.Move({0.1f, -5, 0}).below);
  EXPECT_TRUE(Near(player.Position(), {8.58f, 10, 0}, 0.01f));
}

TEST_F(Controller, MovesInStepsAreShownEvenlyAndMeasuredTruly) {
  AddFloor();
  player.Add<SphereCollider>(5).SetTrigger();
  player.Add<Repeater>().eachStep = [&] {
    const Vec3 before = player.Position();
    controller.Move({0, -0.3f, 0.12f});
    EXPECT_NEAR(player.Position().z - before.z, 0.12f, 1e-4f);
  };
  Step(5);
  for (int frame = 0; frame < 30; ++frame) {
    const float before = player.Position().z;
    Step();
    // 0.12 in a step of 0.02 s is 6 m/s, or 0.1 in a frame of 1/60 s, even in a frame without a
    // step.
    EXPECT_NEAR(player.Position().z - before, 0.1f, 1e-3f) << frame;
  }
  EXPECT_TRUE(Near(controller.Velocity(), {0, 0, 6}, 0.03f));
  player.SetPosition({40, 0, 0});
  Step(2);
  EXPECT_NEAR(player.Position().x, 40, 1e-3f);
}

}  // namespace
}  // namespace tarvik
