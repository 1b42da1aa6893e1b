/*
 * Feeds touches, keys and tilt to a dashboard, checks what reaches the car, and follows the car
 * with the chase camera. The fixture builds the controls, links them to the car and activates it,
 * so each test starts ready to drive. Input takes effect only as frames run, so every check comes
 * after some steps.
 */
#include "platform/input/input_feed.h"
#include "platform/ui/canvas.h"
#include "platform/vehicle/chase_camera.h"
#include "platform/vehicle/dashboard.h"
#include "platform/vehicle/vehicle_settings.h"
#include "support/fingers.h"
#include "support/physics_test.h"
#include "support/test_car.h"

namespace tarvik {
namespace {

struct Driving : EngineTest {
  CarController& car = AddTestCar();
  Dashboard& dashboard = SceneObject::Create("Dashboard").Add<Dashboard>();

  Driving() {
    dashboard.Object().Add<Canvas>();
    dashboard.gasPedal = AddControl("Gas", 400).Add<HoldButton>();
    dashboard.leftButton = AddControl("Left", -400).Add<HoldButton>();
    dashboard.steeringWheel = AddControl("Wheel", 0).Add<SteeringWheel>();
    dashboard.SetCar(car);
    car.Activate(true, true, true);
  }

  SceneObject& AddControl(std::string name, float x) {
    return AddWidget(dashboard.Object(), std::move(name), {200, 200}).SetOffset({x, 0}).Object();
  }
};

TEST_F(Driving, TwoFingersOrTheKeysDriveAndAHiddenDashboardLetsGo) {
  AddFloor();
  Step();
  InputFeed::TouchDown(0, ScreenCenter(dashboard.gasPedal->Object()));
  InputFeed::TouchDown(1, ScreenCenter(dashboard.leftButton->Object()));
  Simulate(1.5f);
  EXPECT_GT(car.ForwardSpeed(), 5);
  EXPECT_LT(car.Object().Position().x, -2);
  dashboard.Object().SetActive(false);
  // Both fingers are still down, so the gas can only have gone because the dashboard was hidden.
  Step(2);
  EXPECT_EQ(car.gasInput, 0);

  dashboard.Object().SetActive(true);
  InputFeed::KeyDown(Key::S);
  InputFeed::KeyDown(Key::D);
  // The fingers have still not been lifted, yet the keys must have the car reversing at full right
  // lock.
  EXPECT_TRUE(StepUntil([&] { return car.ForwardSpeed() < -2 && car.Steering() == 1; }, 3));
}

TEST_F(Driving, TheSettingsChooseWheelOrTiltAndButtonsStandInForAMissingSensor) {
  VehicleSettings& settings = VehicleSettings::Instance();
  settings.steerByWheel = true;
  Step(2);
  EXPECT_FALSE(dashboard.leftButton->Object().IsActive());
  const Vec2 hub = ScreenCenter(dashboard.steeringWheel->Object());
  // The finger goes from straight above the hub to (60, 60), a turn of 45 degrees, which is to
  // give 0.45 of the lock.
  InputFeed::TouchDown(0, hub + Vec2(0, 80));
  Step();
  InputFeed::TouchMove(0, hub + Vec2(60, 60));
  Step(3);
  EXPECT_NEAR(car.pedals.steer, 0.45f, 0.01f);
  InputFeed::TouchUp(0, hub + Vec2(60, 60));
  // Once let go, the wheel has half a second to return to exactly zero.
  Simulate(0.5f);
  EXPECT_EQ(car.pedals.steer, 0);

  settings.steerByWheel = false;
  settings.steerByTilt = true;
  // Tilt is chosen, but no reading has come in yet, so the buttons must stay until the first one
  // does.
  Step();
  EXPECT_TRUE(dashboard.leftButton->Object().IsActive());
  InputFeed::Tilt({-0.25f, -0.968f, 0});
  Step(2);
  EXPECT_FALSE(dashboard.leftButton->Object().IsActive());
  EXPECT_NEAR(car.pedals.steer, -0.5f, 0.01f);
}

TEST_F(Driving, TheChaseCameraGlidesBehindTheCarAndAboveTheHills) {
  // Subtracting the height at the origin puts the ground at zero beneath the car, which the
  // fixture has already placed.
  const Terrain& terrain = AddTerrain([](Vec2 p) { return Hills(p * 0.7f) - Hills({0, 0}); });
  AddTestTrailer(car);
  SceneObject& eye = SceneObject::Create("Camera");
  ChaseCamera& camera = eye.Add<ChaseCamera>();
  camera.switchCount = 10;
  camera.ChangeCamera();
  camera.SetCar(car);
  InputFeed::KeyDown(Key::W);
  Simulate(1);
  Vec3 stride;
  for (int frame = 0; frame < 480; ++frame) {
    const Vec3 before = eye.Position();
    Step();
    // `last` gets the former stride as the new one is stored. The first frame has no former stride
    // and is let through.
    const Vec3 last = std::exchange(stride, eye.Position() - before);
    // Poses that were not blended would make it stall for a whole stride every sixth frame.
    ASSERT_LT(frame ? Length(Horizontal(stride - last)) : 0, 0.03f) << frame;
    ASSERT_GT(eye.Position().y, terrain.HeightAt(eye.Position()) + 0.4f);
    ASSERT_LT(car.Object().PointToLocal(eye.Position()).z, -5);
  }
  // A camera standing still would pass the smoothness check, so it must also be seen to move.
  EXPECT_GT(Length(stride), 0.2f);
}

}  // namespace
}  // namespace tarvik
