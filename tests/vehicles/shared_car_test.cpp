/*
 * Tests the car that Ann orders for an online hunt when others in the room get into it, drive it,
 * lock it or lose their connection. Each test admits peers, who act through network calls and
 * streamed samples, while Ann uses the game's own controls. After each exchange the test lets the
 * room settle, then checks Ann's copy of the car or what a peer was told. The car's view id links
 * the two sides, since both calls and samples are addressed to it.
 */
#include "data/save/player_info.h"
#include "platform/physics/rigidbody.h"
#include "platform/vehicle/car_controller.h"
#include "platform/vehicle/trailer.h"
#include "support/online_hunt_test.h"
#include "vehicles/car/kova_enter_exit_car.h"
#include "vehicles/damage/car_destroy_timer.h"
#include "vehicles/damage/car_health.h"

namespace tarvik {
namespace {

class SharedCar : public OnlineHuntTest {
 public:
  // The order matters: the trailer is chosen before the hunt begins, and the car and its view can
  // be looked up only once it has begun.
  SharedCar() {
    PlayerInfo::SetCurrentTrailer("cart");
    Begin();
    car = CarOf(1);
    view = car->View()->ViewId();
  }

  /// The peer gets into a car, Ann's when none is given, or out of it.
  void Seat(const Peer& peer, bool getIn, int carView = 0) {
    // The base must be named: this method hides the one it calls, whose last two parameters come
    // in the other order.
    OnlineHuntTest::Seat(peer, carView ? carView : view, getIn);
  }

  Ref<VehicleManager> car;
  int view = 0;
};

TEST_F(SharedCar, ADriverWhoVanishesLeavesACarThatStandsAndCanBeTaken) {
  const Peer bob = Admit("Bob");
  const Vec3 parked = car->Object().Position();
  Seat(bob, true);
  Simulate(1);
  EXPECT_TRUE(bob.Body().IsUnder(car->Object()));
  // A car with someone at the wheel is closed to others, even though nobody locked it.
  EXPECT_FALSE(car->Car.enterExit->IsOpened);

  bob->Disconnect();
  // The room does not drop a lost peer at once, so wait for it before judging the car.
  ASSERT_TRUE(StepUntil([] { return Net().Players().size() == 1; }));
  Simulate(2);
  EXPECT_TRUE(Near(car->Object().Position(), parked, 0.3f));
  EXPECT_TRUE(Near(Find<Trailer>()->Object().LocalPosition(), kZero, 0.1f));
  TakeWheel(car);
  Settle();
  EXPECT_TRUE(car->IsPlayerIn());
}

TEST_F(SharedCar, OfTwoWhoGetInAtOnceSheGivesWayAndItIsFreeWhenHeLeaves) {
  const Peer bob = Admit("Bob");
  TakeWheel(car);
  // A single step, so that Bob's claim arrives before the room has settled Ann's.
  Step();
  Seat(bob, true);
  Settle();
  EXPECT_FALSE(Game().IsPlayerInCar());
  EXPECT_TRUE(Shown("Fire") && car->RemoteInVehicle);
  EXPECT_EQ(car->Player, bob.Body().Get<PlayerController>());
  Seat(bob, false);
  Settle();
  EXPECT_TRUE(car->Car.enterExit->IsOpened && !car->Player);
}

TEST_F(SharedCar, ACopyJumpsToAFarSampleUnlessItIsFastAndStopsWhenTheSamplesDo) {
  const Peer bob = Admit("Bob");
  Seat(bob, true);
  Settle();
  // Sends one full sample, 5 values for the body, 6 for the wheels and 4 for the trailer, and
  // returns where the copy is three steps later.
  const auto report = [&](Vec3 position, float speed) {
    bob->Stream(view, {position, kIdentity, kForward * speed, 0.5f, 1.f,        // the body
                       kIdentity, kIdentity, kIdentity, kIdentity, 0.4f, 0.4f,  // the wheels
                       kIdentity, kIdentity, kIdentity, kZero});
    Step(3);
    return car->Object().Position();
  };
  const Vec3 aside = car->Object().Position() + kRight * 3.f;
  EXPECT_NEAR(report(aside, 10).x, aside.x, 0.01f);
  // The sample is again 3 m to the side, but at 25 m/s the copy keeps its line and only takes over
  // the speed. At 10 m/s the same gap made it jump.
  EXPECT_NEAR(report(aside + kRight * 3.f, 25).x, aside.x, 0.01f);
  EXPECT_NEAR(car->Car.rigidbody->Velocity().z, 25, 1);
  // No sample arrives in this time, so the copy must stop instead of running on at the last speed.
  Simulate(0.4f);
  EXPECT_LT(Length(car->Car.rigidbody->Velocity()), 1);
}

// The trailer's part is made before the wheels', which join the car when it reaches the room.
TEST_F(SharedCar, ItsStreamGivesTheBodyThenTheWheelsThenTheTrailerBothWays) {
  const Peer bob = Admit("Bob");
  Simulate(1);
  SceneObject& cart = Find<Trailer>()->Object();
  const auto wheelHeight = [&](int wheel) {
    return car->Car.controller->wheels.at(wheel)->Object().LocalPosition().y;
  };
  const NetValues& heard = bob->streams.at(view);
  // Nothing is near a NaN, so a value that is absent or of another type fails its check instead of
  // passing as zero.
  const Vec3 missing(NAN);
  ASSERT_EQ(heard.size(), 15u);
  EXPECT_TRUE(
      Near(ValueAt<Vec3>(heard, 0).value_or(missing), car->Car.rigidbody->Position(), 0.05f));
  EXPECT_NEAR(ValueAt<float>(heard, 9).value_or(NAN), wheelHeight(0), 0.01f);
  // The wheels' part ends with two heights, at 9 and 10, which belong to wheels 0 and 2.
  EXPECT_NEAR(ValueAt<float>(heard, 10).value_or(NAN), wheelHeight(2), 0.01f);
  EXPECT_TRUE(Near(ValueAt<Vec3>(heard, 14).value_or(missing), cart.LocalPosition(), 0.05f));

  Seat(bob, true);
  Settle();
  const Vec3 swung(0.3f, 0, -0.2f);
  // The two heights differ, so a mix-up between the pairs of wheels would show.
  bob->Stream(view, {car->Object().Position(), car->Object().Rotation(), kZero, 0.5f, 1.f,
                     kIdentity, kIdentity, kIdentity, kIdentity, 0.25f, 0.15f,  //
                     kIdentity, kIdentity, kIdentity, swung});
  Simulate(0.5f);
  EXPECT_NEAR(wheelHeight(0), 0.25f, 0.001f);
  EXPECT_NEAR(wheelHeight(2), 0.15f, 0.001f);
  EXPECT_TRUE(Near(cart.LocalPosition(), swung, 0.01f));
}

TEST_F(SharedCar, NobodyElseCanUnlockIt) {
  const Peer bob = Admit("Bob");
  car->Car.enterExit->OpenCloseCar(Ann());
  // Bob tries both calls that can leave a car open: the lock's own, and the one for getting out.
  bob->Call(view, Calls::SetCarOpened, CallTarget::All, true);
  bob->Call(view, Calls::InAndOutEvent, CallTarget::Others, false);
  Settle();
  EXPECT_FALSE(car->Car.enterExit->IsOpened);
}

TEST_F(SharedCar, ALockIsLiftedWhenTheOneWhoPutItLeavesAndTheCarIsSavedByWhoeverGetsIn) {
  const Peer bob = Admit("Bob"), cat = Admit("Cat");
  VehicleManager& his = OrderCar(bob, StartOf(1) + kRight * 5.f);
  const int hisView = his.View()->ViewId();
  Kova_EnterExitCar& door = his.Car.enterExit;
  // Each has driven a car last, which is his when he goes, and the two whose cars they are lock
  // them.
  for (const auto& [peer, carView] : {std::pair(bob, hisView), {cat, view}}) {
    Seat(peer, true, carView);
    Settle();
    Seat(peer, false, carView);
  }
  Settle();
  bob->Call(hisView, Calls::SetCarOpened, CallTarget::AllBuffered, false);
  car->Car.enterExit->OpenCloseCar(Ann());
  Settle();
  // Ann's car now belongs to Cat but was locked by Ann, while Bob both owns and locked his. Only
  // this difference shows whether a lock follows the owner or the one who put it there.
  ASSERT_EQ(his.View()->Owner()->nickname, "Bob");
  ASSERT_EQ(car->View()->Owner()->nickname, "Cat");
  ASSERT_FALSE(door.IsOpened || car->Car.enterExit->IsOpened);

  cat->Disconnect();
  ASSERT_TRUE(StepUntil([] { return Net().Players().size() == 2; }));
  // Cat owned this car but had not locked it, so her going changes nothing.
  EXPECT_FALSE(car->Car.enterExit->IsOpened);
  EXPECT_FALSE(door.IsOpened);
  bob->Disconnect();
  ASSERT_TRUE(StepUntil([] { return Net().Players().size() == 1; }));
  // Bob's lock goes with him; Ann is still in the room, so hers stays.
  EXPECT_TRUE(door.IsOpened);
  EXPECT_FALSE(car->Car.enterExit->IsOpened);

  // One who comes later hears the lock again, and then that it is gone.
  const Peer dan = Admit("Dan");
  std::vector<std::pair<std::string, bool>> told;
  for (const auto& [at, name, arguments, sender] : dan->calls) {
    if (at == hisView && (name == Calls::SetCarOpened.name || name == Calls::InAndOutEvent.name))
      told.emplace_back(name, ValueAt<bool>(arguments, 0).value());
  }
  ASSERT_FALSE(told.empty());
  // The order counts: if the lock were the last thing Dan heard, the car would be shut for him
  // alone.
  EXPECT_EQ(told.back(), std::pair(std::string(Calls::InAndOutEvent.name), false));

  CarDestroyTimer& timer = his.Car.carDestroyTimer;
  // Ann gets in 5 s before the smoke is due and stays for 10, which is 5 s past it. The smoke
  // stays off only if her getting in stopped the countdown.
  Simulate(CarDestroyTimer::SmokeTime - 5);
  TakeWheel(his);
  ASSERT_TRUE(his.IsPlayerIn());
  Simulate(10);
  EXPECT_FALSE(timer.smokeParticles->IsActiveSelf());
}

TEST_F(SharedCar, AWreckKillsItsDriverAndLeavesTheRoom) {
  const Peer bob = Admit("Bob");
  TakeWheel(car);
  // A reference into the car, so it must not be used once the wreck has left the room.
  CarHealth& health = car->Object().Get<CarHealth>();
  health.Damage(100);
  EXPECT_EQ(health.Health, 155);
  // More than the 155 that are left, so this blow wrecks the car with Ann still at the wheel.
  health.Damage(400);
  EXPECT_TRUE(Ann().IsDead);
  Simulate(4.2f);
  // The wreck must be gone on both sides: Ann's reference is empty and Bob no longer knows the
  // view.
  EXPECT_FALSE(car || bob->objects.contains(view));
  Simulate(6);
  EXPECT_TRUE(Shown("Fire"));
}

}  // namespace
}  // namespace tarvik
