#include "platform/physics/collider.h"
#include "platform/physics/rigidbody.h"
#include "support/online_hunt_test.h"
#include "support/physics_test.h"
#include "vehicles/damage/car_destroy_timer.h"
#include "vehicles/damage/car_health.h"

namespace tarvik {
namespace {

class CarWear : public OnlineHuntTest {
 public:
  CarWear() {
    Begin();
    car = CarOf(Net().LocalPlayer()->actor);
    health = car->Object().Get<CarHealth>();
  }

  Ref<VehicleManager> car;
  Ref<CarHealth> health;
};

// The cars knock from 10 metres a second and take all of a blow from 26; a car keeps 0.45 of it.
TEST_F(CarWear, AKnockHurtsByItsSpeedButALandingOnlyWhenItIsFarHarder) {
  struct Case {
    const char* what;
    Vec3 start;     ///< from where it stands
    Vec3 velocity;  ///< metres a second
    int left;
  };
  const SceneObject& parked = car->Object();
  const Vec3 side = parked.Right();
  AddBlock("Wall", parked.Position() + side * 4.f, {1, 4, 12});
  const Pose home = parked.WorldPose();
  for (const auto& [what, start, velocity, left] : {
           Case{"a nudge", -side * 1.f, side * 6.f, 200},
           Case{"a crash, with all the harm that one blow can do", -side * 1.f, side * 40.f, 160},
           Case{"a fall on its wheels", kUp * 30.f, kZero, 160},
       }) {
    SCOPED_TRACE(what);
    Rigidbody& body = car->Car.rigidbody;
    car->Object().SetWorldPose({home.position + start, home.rotation});
    body.SetVelocity(velocity);
    body.SetAngularVelocity(kZero);
    Simulate(4);
    EXPECT_EQ(health->Health, left);
  }
}

TEST_F(CarWear, ANewcomersTimerPicksUpWhereTheOwnersHasGot) {
  const Peer bob = Admit("Bob");
  const int view = car->View()->ViewId();
  bob->RequestOwnership(view);
  ASSERT_TRUE(StepUntil([&] { return !car->isMine(); }));
  CarDestroyTimer& timer = car->Object().Get<CarDestroyTimer>();

  bob->Call(view, Calls::SetTimeRemoteForNewcomer, CallTarget::Others, true,
            Net().NetworkTime() - 50, true);
  Settle();
  EXPECT_TRUE(timer.CanBeDestroyed);
  EXPECT_TRUE(timer.smokeParticles->IsActiveSelf());
  EXPECT_FALSE(timer.fireParticles->IsActiveSelf());
  Simulate(5.2f);
  EXPECT_TRUE(timer.fireParticles->IsActiveSelf());

  // A burning car is past saving.
  bob->Call(view, Calls::SetTimeRemote, CallTarget::All, false, Net().NetworkTime());
  Settle();
  EXPECT_TRUE(timer.smokeParticles->IsActiveSelf() && timer.fireParticles->IsActiveSelf());
}

}  // namespace
}  // namespace tarvik
