/*
 * Drives a character by its inputs alone and checks the resulting speed, footing, falls, jumps and
 * rides on moving ground. Each test builds its own ground, sets a walker on or just above it and
 * lets time run before reading position, velocity or the count of falls.
 */
#include "hunt/player/character_motor.h"

#include "support/physics_test.h"

namespace tarvik {
namespace {

struct MotorTest : EngineTest {
  // The capsule is 1.8 tall and centred at 0.9, so the position given is that of the feet.
  CharacterMotor& Walker(Vec3 position) {
    SceneObject& object = CreateAt("Walker", position);
    object.Add<CapsuleController>(0.4f, 1.8f, kUp * 0.9f);
    return object.Add<CharacterMotor>();
  }
};

TEST_F(MotorTest, ReachesTheTopSpeedOfEachDirection) {
  AddFloor();
  CharacterMotor& motor = Walker(kUp * 0.1f);
  // Boost counts once sideways, 5 * 1.4 = 7, but forward 13.72 equals 5 * 1.4 * 1.4 * 1.4. One
  // motor runs all the cases in turn, so the last also shows it coming to a stop.
  const struct {
    Vec3 input;
    float boost, speed;
  } cases[] = {{kForward, 1, 5},
               {kForward * 0.5f, 1, 2.5f},
               {kForward, 1.4f, 13.72f},
               {kRight, 1.4f, 7},
               {kZero, 1, 0}};
  for (const auto& [input, boost, speed] : cases) {
    motor.inputMoveDirection = input;
    motor.boostMults = boost;
    Simulate(1);
    EXPECT_NEAR(Length(Horizontal(motor.Velocity)), speed, 0.05f);
    EXPECT_TRUE(motor.IsGrounded());
  }
}

TEST_F(MotorTest, KeepsToRollingGroundButSlidesOffACliff) {
  // Beyond x = -50 the ground rises two metres for each metre, 20 high at -60 where the climber
  // starts.
  AddTerrain([](Vec2 p) { return p.x < -50 ? (-50 - p.x) * 2 : Hills(p) / 2; });
  CharacterMotor &hiker = Walker({0, 2, 0}), &climber = Walker({-60, 22, 0});
  // Both land before falls are counted, so the drop at the start is left out.
  Simulate(0.5f);
  int falls = 0;
  hiker.onFall.Add([&] { ++falls; });
  hiker.inputMoveDirection = kRight;
  climber.inputMoveDirection = -kRight;
  Simulate(8);
  EXPECT_EQ(falls, 0);
  EXPECT_GT(hiker.Object().Position().x, 30);
  EXPECT_GT(climber.Object().Position().x, -53);
}

TEST_F(MotorTest, FallsOffALedgeOnceAndNoFasterThanItsLimit) {
  AddBlock("Ledge", {0, -0.5f, 0}, {2, 1, 2});
  CharacterMotor& motor = Walker(kUp * 0.05f);
  int falls = 0;
  motor.onFall.Add([&] { ++falls; });
  motor.inputMoveDirection = kForward;
  Simulate(3);
  EXPECT_EQ(falls, 1);
  // There is no ground below the ledge, so the speed stays at its limit.
  EXPECT_NEAR(motor.Velocity.y, -20, 0.01f);
}

TEST_F(MotorTest, APressJustBeforeLandingStillJumps) {
  AddFloor();
  // From 2.5 metres it lands after half a second.
  for (const auto& [pressAt, jumps] : {std::pair{0.37f, true}, {0.2f, false}}) {
    // Pressing at 0.37 is 0.13 seconds before landing and is remembered; pressing at 0.2 is 0.3
    // seconds before and is forgotten. The walkers stand at 37 and 20 on x, clear of each other.
    CharacterMotor& motor = Walker({pressAt * 100, 2.5f, 0});
    Simulate(pressAt);
    motor.inputJump = true;
    Simulate(0.7f - pressAt);
    EXPECT_EQ(motor.IsJumping(), jumps);
  }
}

TEST_F(MotorTest, RidesAMovingPlatform) {
  SceneObject& raft = AddBlock("Raft", {0, -0.5f, 0}, {4, 1, 4});
  CharacterMotor& motor = Walker(kUp * 0.05f);
  Simulate(0.2f);
  raft.Add<Repeater>().eachStep = [&] { raft.Move(kRight * 3.f * Time::Delta()); };
  Simulate(3);
  // Three seconds at 3 metres a second carry the walker 9 metres without any input.
  EXPECT_TRUE(Near(motor.Object().Position(), {9, 0, 0}, 0.25f));
}

}  // namespace
}  // namespace tarvik
