#include "vehicles/ui/kit_cameras.h"

#include <cmath>

#include "platform/input/input_feed.h"
#include "support/engine_test.h"

namespace tarvik {
namespace {

/// Degrees of pitch that a rotation looks down by.
float PitchOf(const SceneObject& object) { return Degrees(std::asin(-object.Forward().y)); }
float YawOf(const SceneObject& object) {
  return Degrees(std::atan2(object.Forward().x, object.Forward().z));
}

bool LooksAt(const SceneObject& camera, const SceneObject& target) {
  return Near(camera.Forward(), Normalized(target.Position() - camera.Position()), 1e-2f);
}

struct JetCameraTest : EngineTest {
  SceneObject& jet = SceneObject::Create("Jet").SetPosition({0, 50, 0});
  SceneObject& camera = SceneObject::Create("Camera").SetPosition({30, 20, 30});
  zq_JetCamera& chase = camera.Add<zq_JetCamera>();

  JetCameraTest() {
    chase.Target = jet;
    Simulate(8);
  }
};

TEST_F(JetCameraTest, SettlesBehindAndAboveItsTargetLookingAtIt) {
  EXPECT_NEAR(camera.Position().x, 0, 0.05f);
  EXPECT_NEAR(camera.Position().y, 53, 0.05f);
  // The camera's own pitch, which looks down at the jet, shortens the leash a little.
  const float behind = -camera.Position().z;
  EXPECT_GT(behind, 9);
  EXPECT_LE(behind, 10);
  EXPECT_TRUE(LooksAt(camera, jet));
}

TEST_F(JetCameraTest, SwingsAfterATurnAndAClimbAtItsDamping) {
  jet.SetRotation(Euler(0, 90, 0)).SetPosition({0, 60, 0});
  Simulate(0.25f);
  // Each frame closes a share of the gap: 3 / 60 of the turn and 2 / 60 of the climb.
  const float frames = 0.25f / kFrame;
  EXPECT_NEAR(YawOf(camera), 90 * (1 - std::pow(1 - 3 * kFrame, frames)), 1);
  EXPECT_NEAR(camera.Position().y, 53 + 10 * (1 - std::pow(1 - 2 * kFrame, frames)), 0.1f);
  EXPECT_TRUE(LooksAt(camera, jet));
  Simulate(8);
  EXPECT_NEAR(camera.Position().z, 0, 0.05f);
  EXPECT_LT(camera.Position().x, -9);
  EXPECT_NEAR(camera.Position().y, 63, 0.05f);
}

struct CarCameraTest : EngineTest {
  SceneObject& car = SceneObject::Create("Car").SetPosition({5, 1, 5});
  SceneObject& camera = SceneObject::Create("Camera").SetRotation(Euler(-10, 30, 0));
  zq_CarCamera& orbit = camera.Add<zq_CarCamera>();

  CarCameraTest() { orbit.target = car; }

  float Reach() const { return Distance(camera.Position(), car.Position()); }
};

TEST_F(CarCameraTest, KeepsTheAnglesItStartsWithAtItsDistance) {
  Step();
  // A slight upward pitch reads back as 350 degrees, which is no reason to look straight down.
  EXPECT_NEAR(PitchOf(camera), -10, 0.1f);
  EXPECT_NEAR(YawOf(camera), 30, 0.1f);
  EXPECT_NEAR(Reach(), 5, 1e-3f);
  EXPECT_TRUE(Near(camera.Position(), car.Position() - camera.Forward() * 5.f));
}

TEST_F(CarCameraTest, ASideStrokeSwingsItRoundAndTheSwingDiesAway) {
  Step();
  InputFeed::MouseMove({}, {10, 0});  // one unit of the horizontal axis
  Step();
  // 120 x 1 x 5 m x 0.02 degrees at once, then each frame keeps 1 - 2 / 60 of the last.
  EXPECT_NEAR(YawOf(camera), 30 + 12, 0.1f);
  Step();
  EXPECT_NEAR(YawOf(camera), 30 + 12 + 12 * (1 - 2 * kFrame), 0.1f);
  Simulate(1);
  const float before = YawOf(camera);
  Step();
  EXPECT_NEAR(DeltaAngle(before, YawOf(camera)), 12 * std::pow(1 - 2 * kFrame, 62), 0.05f);
  EXPECT_NEAR(Reach(), 5, 1e-3f);
  EXPECT_TRUE(LooksAt(camera, car));
}

TEST_F(CarCameraTest, PitchStopsAtItsLimits) {
  struct Case {
    float stroke;  ///< pixels up
    float pitch;   ///< degrees down
  } cases[] = {{30, -20}, {-300, 80}, {30, -20}};
  Step();
  for (const Case& c : cases) {
    for (int frame = 0; frame < 30; ++frame) {
      InputFeed::MouseMove({}, {0, c.stroke});
      Step();
    }
    Simulate(3);
    EXPECT_NEAR(PitchOf(camera), c.pitch, 0.1f) << c.stroke;
    EXPECT_NEAR(Reach(), 5, 1e-3f);
  }
}

TEST_F(CarCameraTest, TheWheelDrawsItInAndOutWithinItsRange) {
  struct Case {
    float notches;
    float reach;  ///< metres
  } cases[] = {{1, 4.5f}, {-3, 6}, {40, 0.5f}, {-100, 15}};
  Step();
  for (const Case& c : cases) {
    InputFeed::Wheel(c.notches);
    Step(2);
    EXPECT_NEAR(Reach(), c.reach, 1e-3f) << c.notches;
  }
}

}  // namespace
}  // namespace tarvik
