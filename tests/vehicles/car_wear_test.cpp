/*
 * Checks how cars lose health and catch fire in an online hunt: by knocks and landings, by ramming
 * another car, and by the destroy timer that an owner shares. Each test starts with Ann spawned
 * and her own car at hand. Where another owner matters, Bob's scripted client takes a car over,
 * sends calls for it and records those it hears.
 */
#include "platform/physics/collider.h"
#include "platform/physics/rigidbody.h"
#include "support/online_hunt_test.h"
#include "support/physics_test.h"
#include "vehicles/damage/car_blows.h"
#include "vehicles/damage/car_destroy_timer.h"
#include "vehicles/damage/car_health.h"

namespace tarvik {
namespace {

using testing::Contains;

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
  // Health is not restored between cases, so their order matters. The nudge at 6 is below 10 and
  // leaves 200. The crash at 40 is above 26, so a full blow of 90 costs 0.45 * 90 = 40.5, taken as
  // 40, and leaves 160. The fall must still leave 160, so it adds no harm, though 30 metres under
  // ordinary gravity give about 24 metres a second, enough to hurt in a crash.
  for (const auto& [what, start, velocity, left] : {
           Case{"a nudge", -side * 1.f, side * 6.f, 200},
           Case{"a crash, with all the harm that one blow can do", -side * 1.f, side * 40.f, 160},
           Case{"a fall on its wheels", kUp * 30.f, kZero, 160},
       }) {
    SCOPED_TRACE(what);
    Rigidbody& body = car->Car.rigidbody;
    // Pose and both velocities are set anew, so that no spin or drift carries over from the case
    // before.
    car->Object().SetWorldPose({home.position + start, home.rotation});
    body.SetVelocity(velocity);
    body.SetAngularVelocity(kZero);
    Simulate(4);
    EXPECT_EQ(health->Health, left);
  }
}

// Whoever sees two cars meet reports the blow to each; a car's owner alone turns it into harm.
TEST_F(CarWear, ACarThatRamsADrivenOneReportsItsBlowByItsDriverAndAPoliceCarAGangsByItsOwnScale) {
  using DamageType = Drumo::OnlineAction::DamageType;
  const Peer bob = Admit("Bob");
  const Vec3 side = car->Object().Right();
  VehicleManager& other =
      OrderCar(bob, car->Object().Position() + side * 8.f, car->Object().Rotation());
  const int view = other.View()->ViewId(), own = car->View()->ViewId();
  bob->RequestOwnership(view);
  // The engine must see the other car as somebody else's before the rams begin.
  ASSERT_TRUE(StepUntil([&] { return !other.isMine(); }));
  bob->Call(bob.body, Calls::NetworkCarEvent, CallTarget::Others, true, view, true);
  bob->Call(view, Calls::InAndOutEvent, CallTarget::OthersBuffered, true);
  // TakeWheel also settles, so Bob's two calls have arrived by the check below.
  TakeWheel(car);
  ASSERT_TRUE(car->IsHumanPlayerInside() && other.Player);

  // Reads what Bob's client has heard, so these are blows as reported over the network, not harm
  // as applied.
  const auto blows = [&](int target) {
    std::vector<std::tuple<int, int, DamageType>> heard;
    for (const ScriptedPlayer::HeardCall& call : bob->calls) {
      const auto blow = Calls::OnCarDamage.Unpack(call.arguments);
      if (call.view == target && call.name == Calls::OnCarDamage.name && blow)
        heard.push_back(*blow);
    }
    return heard;
  };
  zq_VehicleCollision& bumper = car->Object().Get<zq_VehicleCollision>();
  // Differs from the ordinary 90, so that the row of Police against Gang can be told from the rest
  // by its 30.
  bumper.maxCollisionDamageOther = 30;
  const Pose home = car->Object().WorldPose(), otherHome = other.Object().WorldPose();
  const auto ram = [&](const char* ownTag, const char* otherTag) {
    bob->calls.clear();
    // A ram can cost 40 of 200, so without this the fifth one in the test would use up the car's
    // health.
    health->Health = health->maxHealth;
    car->Object().tag = ownTag;
    other.Object().tag = otherTag;
    car->Object().SetWorldPose(home);
    other.Object().SetWorldPose(otherHome);
    // At 40 metres a second the 8 metres between the cars take at most 0.2 seconds, well inside
    // the time simulated.
    car->Car.rigidbody->SetVelocity(side * 40.f);
    Simulate(1);
  };
  const int ann = Net().LocalPlayer()->actor;
  struct Case {
    const char *ownTag, *otherTag;
    int dealt;
  };
  for (const auto& [ownTag, otherTag, dealt] : {
           Case{"Untagged", "Untagged", 90},
           Case{"Police", "Untagged", 90},
           Case{"Untagged", "Gang", 90},
           Case{"Police", "Gang", 30},
       }) {
    SCOPED_TRACE(std::string(ownTag) + " against " + otherTag);
    ram(ownTag, otherTag);
    ASSERT_FALSE(blows(view).empty() || blows(own).empty());
    // The values are damage, damager and type: the blow to Bob's car names Ann, while the one to
    // her own names nobody, as -1.
    EXPECT_EQ(blows(view).front(), std::tuple(dealt, ann, DamageType::Car));
    EXPECT_EQ(blows(own).front(), std::tuple(90, -1, DamageType::Car));
  }

  // Parked, it is no more than a wall, and hurts itself alone.
  bob->Call(bob.body, Calls::NetworkCarEvent, CallTarget::Others, false, view, true);
  bob->Call(view, Calls::InAndOutEvent, CallTarget::OthersBuffered, false);
  Settle();
  ASSERT_FALSE(other.Player);
  ram("Police", "Gang");
  // With nobody in the other car, the blow to her own is still 90 but carries NoType in place of
  // Car.
  EXPECT_THAT(blows(own), Contains(std::tuple(90, -1, DamageType::NoType)));
  ASSERT_FALSE(blows(view).empty());
  for (const auto& [damage, damager, type] : blows(view)) EXPECT_EQ(damager, -1);
}

TEST_F(CarWear, ANewcomersTimerPicksUpWhereTheOwnersHasGot) {
  const Peer bob = Admit("Bob");
  const int view = car->View()->ViewId();
  bob->RequestOwnership(view);
  ASSERT_TRUE(StepUntil([&] { return !car->isMine(); }));
  CarDestroyTimer& timer = car->Object().Get<CarDestroyTimer>();

  // The start is put 50 seconds back, so smoke shows at once without fire. Another 5.2 seconds
  // bring the timer a little past 55, by when the fire must burn; a timer that began on arrival
  // would stand near 5.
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
