/*
 * Puts a car on flat floors, slopes and hills, in most tests with a trailer behind it, and checks
 * how it moves, how steady it stays and what state activation leaves it in. `Drive` holds one set
 * of pedals for some seconds and boils all its physics steps down to a `Ride` of extremes, which
 * the tests compare with limits. It does not release the pedals at the end, so the next leg starts
 * with the speed and lock of the last.
 */
#include <gmock/gmock.h>

#include "platform/audio/audio.h"
#include "platform/vehicle/car_lights.h"
#include "support/physics_test.h"
#include "support/test_car.h"

namespace tarvik {
namespace {

// The two waves add at most 0.12 + 0.15 = 0.27 up or down.
float Bumps(Vec2 p) {
  return 0.12f * std::sin(p.x * 0.9f) + 0.15f * std::sin(p.y * 1.1f + p.x / 2);
}
// `p.y` is the z of the world here, so the ground rises by 20 degrees along +z. Cars are set down
// with a pitch of -20 to lie flat on it.
float SteepTrack(Vec2 p) { return p.y * std::tan(Radians(20)) + Bumps(p); }

struct Cars : EngineTest {
  // With all three flags true the engine runs and the player has control, as
  // `ActivationHandsItOver` checks. A car straight from `AddTestCar` is a parked one.
  CarController& AddDrivenCar(const Pose& pose = {}) {
    CarController& car = AddTestCar(pose);
    car.Activate(true, true, true);
    return car;
  }

  /// What a stretch of driving was like.
  struct Ride {
    float leastUp = 1;
    float widestFold = 0;  ///< degrees
    // The longest local position of the trailer, that is, how far its origin strayed from its
    // parent's.
    float hitchGap = 0;
    int shudders = 0;  ///< steps in which a sharp change of turning was taken back at once
  };

  Ride Drive(CarController& car, Trailer& trailer, Pedals pedals, float seconds) {
    car.pedals = pedals;
    Ride ride;
    // Seeded with the present spins, so that a car already turning does not count as a sudden
    // change in the first step.
    std::array<Vec3, 2> spins{car.Body().AngularVelocity(), trailer.Body().AngularVelocity()};
    std::array<Vec3, 2> changes;
    for (int step = 0; step * Time::kPhysicsStep < seconds; ++step) {
      engine->RunFrame(Time::kPhysicsStep);
      for (int i = 0; i < 2; ++i) {
        const Vehicle& vehicle = i ? static_cast<Vehicle&>(trailer) : car;
        const Vec3 spin = vehicle.Body().AngularVelocity();
        const Vec3 change = spin - std::exchange(spins[i], spin);
        // Successive changes of spin that point opposite ways have a negative product. A change of
        // 0.05 followed by -0.05 gives -0.0025 and counts; 0.04 and -0.04 give -0.0016 and do not.
        // The exchange hands back the former change while it stores the new one.
        ride.shudders += Dot(change, std::exchange(changes[i], change)) < -0.002f;
        // The y of the up vector is the cosine of the tilt: 1 upright, 0 on its side, -1 on its
        // roof. The worse of car and trailer is kept.
        ride.leastUp = std::min(ride.leastUp, vehicle.Object().Up().y);
      }
      // Taken as a signed difference from zero, so that an angle of 350 is a fold of 10 and not of
      // 350.
      const float fold = DeltaAngle(0, trailer.Object().LocalEulerAngles().y);
      ride.widestFold = std::max(ride.widestFold, std::abs(fold));
      ride.hitchGap = std::max(ride.hitchGap, Length(trailer.Object().LocalPosition()));
    }
    return ride;
  }
};

TEST_F(Cars, ParkedWithATrailerItStaysStillOnASlopeWhicheverWayItFaces) {
  const Terrain& terrain = AddTerrain(SteepTrack);
  for (const float yaw : {0, 90, 180, 225}) {
    SCOPED_TRACE(yaw);
    // The cars of earlier rounds stay in the scene, so each stands at its own x: 0, 45, 90 and
    // 112.5. The yaw is applied before the pitch, which keeps the car parallel to the slope
    // whichever way it faces.
    CarController& car = AddTestCar(
        {terrain.OnGround(kRight * yaw / 2.f) + kUp * 0.3f, Euler(-20, 0, 0) * Euler(0, yaw, 0)});
    AddTestTrailer(car);
    Simulate(2);
    const Vec3 place = car.Object().Position();
    // Kept awake, so that it is the tyres that hold it.
    car.Object().Add<Repeater>().eachStep = [&car] { car.Body().WakeUp(); };
    Simulate(10);
    EXPECT_TRUE(Near(car.Object().Position(), place, 0.02f));
    // The repeater would wake the body in each step, so it has to stop before the car can be
    // expected to fall asleep.
    car.Object().Get<Repeater>()->SetEnabled(false);
    EXPECT_TRUE(StepUntil([&] { return car.Body().IsSleeping(); }, 3));
  }
}

TEST_F(Cars, WithAHeavyTrailerItClimbsABumpyTrackFromAStand) {
  AddTerrain(SteepTrack);
  CarController& car = AddDrivenCar({kUp * 0.3f, Euler(-20, 0, 0)});
  Trailer& trailer = AddTestTrailer(car, 800);
  Simulate(4);
  const Ride ride = Drive(car, trailer, {.gas = 1}, 15);
  EXPECT_GT(car.Object().Position().z, 70);
  EXPECT_LT(ride.widestFold, 5);
  EXPECT_LT(ride.hitchGap, 0.02f);
  // The bumps cause a few; shaking would show in most of the 750 steps.
  EXPECT_LT(ride.shudders, 40);

  // With no pedal pressed the car must come to rest on the slope, neither rolling on nor running
  // back.
  Drive(car, trailer, {}, 3);
  EXPECT_NEAR(car.ForwardSpeed(), 0, 0.02f);
}

TEST_F(Cars, WithATrailerItTurnsAndReversesWithoutShakingOrFoldingUp) {
  AddFloor();
  CarController& car = AddDrivenCar();
  Trailer& trailer = AddTestTrailer(car);
  Simulate(1);
  struct Leg {
    Pedals pedals;
    float direction, turn;
  };
  // The pedals are gas, brake and steering, and the legs follow one another without a stop. With
  // the brake held the car ends up going backwards, where steering right swings it left: hence
  // direction -1 and turn -1 in the fourth leg.
  for (const Leg& leg : {Leg{{0.3f, 0, 1}, 1, 1},
                         {{1, 0, -1}, 1, -1},
                         {{0, 1, 0}, -1, 0},
                         {{0, 1, 1}, -1, -1},
                         {{0, 1, -1}, -1, 1},
                         {{0, 1, 0}, -1, 0}}) {
    const Ride ride = Drive(car, trailer, leg.pedals, 6);
    EXPECT_GT(car.ForwardSpeed() * leg.direction, 5);
    // A turning leg must reach between 0.4 and 1.4 radians a second to the proper side; a straight
    // one must have stopped turning almost entirely.
    EXPECT_NEAR(car.Body().AngularVelocity().y, leg.turn * 0.9f, leg.turn ? 0.5f : 0.02f);
    EXPECT_LT(ride.widestFold, 45);
    EXPECT_LT(ride.hitchGap, 0.01f);
    EXPECT_LT(ride.shudders, 3);
  }
}

TEST_F(Cars, WildSteeringFlatOutOverHillsDoesNotOverturnIt) {
  const Terrain& terrain = AddTerrain([](Vec2 p) { return Hills(p * 0.7f) + Bumps(p); });
  CarController& car = AddDrivenCar({terrain.OnGround(kZero) + kUp});
  Trailer& trailer = AddTestTrailer(car);
  float fastest = 0;
  for (int swerve = 0; swerve < 60; ++swerve) {
    // The way back to the middle, seen from the car: x is positive when the middle lies to its
    // right. Beyond 80 m this replaces the swerving, which otherwise changes sides every second.
    const Vec3 home = car.Object().DirectionToLocal(-Horizontal(car.Object().Position()));
    const float steer = Length(home) > 80 ? home.x : swerve % 2 ? 1 : -1;
    EXPECT_GT(Drive(car, trailer, {1, 0, steer}, 1).leastUp, 0.5f) << swerve;
    fastest = std::max(fastest, car.ForwardSpeed());
  }
  EXPECT_GT(fastest, 18);
}

TEST_F(Cars, OnItsRoofItIsSetUprightAgain) {
  AddFloor();
  CarController& car = AddDrivenCar({kUp * 2.f, Euler(0, 0, 180)});
  Trailer& trailer = AddTestTrailer(car);
  Simulate(8);
  // An upward component of 0.99 allows a tilt of about 8 degrees, and it must hold for car and
  // trailer through both seconds.
  EXPECT_GT(Drive(car, trailer, {.gas = 1}, 2).leastUp, 0.99f);
  EXPECT_GT(car.ForwardSpeed(), 5);
}

TEST_F(Cars, TheBrakePedalStopsThenReversesAndTheLampsAndWheelsShowIt) {
  AddFloor();
  CarController& car = AddDrivenCar();
  CarLights& lights = car.Object().Add<CarLights>();
  SceneObject& brake = car.Object().AddChild("Brake");
  SceneObject& reverse = car.Object().AddChild("Reverse");
  lights.brake = {brake};
  lights.reverse = {reverse};
  car.pedals.gas = 1;
  Simulate(12);
  EXPECT_NEAR(car.ForwardSpeed(), car.handling.topSpeed, 0.5f);
  EXPECT_EQ(car.Gear(), 4);

  car.pedals = {.brake = 1};
  // A second is too short to stop from top speed, so the pedal still brakes here. Once the car
  // goes backwards the same pedal drives it, and the lamps change over.
  Simulate(1);
  EXPECT_TRUE(brake.IsActive() && !reverse.IsActive());
  ASSERT_TRUE(StepUntil([&] { return car.ForwardSpeed() < -1; }, 2));
  EXPECT_TRUE(!brake.IsActive() && reverse.IsActive());

  Simulate(3);
  const SceneObject& rear = car.wheels[3]->Object();
  // Only the turn made in the next frame is wanted, so the earlier rotation is divided out. It
  // should equal the distance rolled over the wheel's radius of 0.4, with the sign of the speed. A
  // rear wheel is used because the steering does not turn it.
  const Quat before = rear.LocalRotation();
  car.pedals.steer = 1;
  Step();
  EXPECT_NEAR(DeltaAngle(0, EulerAngles(Inverse(before) * rear.LocalRotation()).x),
              Degrees(car.ForwardSpeed() * kFrame / 0.4f), 0.2f);
  Simulate(0.5f);
  // The wheel's own right axis points backwards by more than 0.3 when it is steered right by more
  // than about 17 degrees.
  EXPECT_LT((car.wheels[1]->Object().LocalRotation() * kRight).z, -0.3f);
  EXPECT_NEAR(rear.Position().y, 0.4f, 0.01f);
}

TEST_F(Cars, ActivationHandsItOver) {
  struct Case {
    bool start, local, human, control, ai, remote, kinematic;
  };
  CarController& car = AddTestCar();
  car.useLights = true;
  // In these rows control needs start and local together, remote is a start without local,
  // kinematic is neither, and the AI drives when a start lacks local or human. One car goes
  // through them all, so each row must also undo the one before.
  for (const Case& c : {Case{true, true, true, true, false, false, false},
                        {true, false, true, false, true, true, false},
                        {false, false, true, false, false, false, true},
                        {true, true, false, true, true, false, false},
                        {false, true, true, false, false, false, false}}) {
    car.Activate(c.start, c.local, c.human);
    Step(2);
    EXPECT_EQ(car.IsEngineRunning(), c.control);
    EXPECT_EQ(car.HasPlayerControl(), c.control);
    EXPECT_EQ(car.aiDriven, c.ai);
    EXPECT_EQ(car.remoteControlled, c.remote);
    EXPECT_EQ(car.Body().IsKinematic(), c.kinematic);
    EXPECT_EQ(car.lowBeams, c.start);
  }
}

TEST_F(Cars, LeftAtSpeedItStopsAndItsEngineRunsDown) {
  AddFloor();
  CarController& car = AddTestCar();
  car.engineSound = car.Object().Add<AudioSource>();
  car.engineSound->clip = std::make_shared<AudioClip>("Engine", 1);
  car.Activate(true, true, true);
  car.pedals.gas = 1;
  Simulate(3);
  EXPECT_THAT(Audio::Playing(), testing::ElementsAre("Engine"));
  EXPECT_GT(car.engineSound->pitch, 1.8f);
  // The test leaves the gas pedal down, so the stop has to come from the handover.
  car.Activate(false, true, true);
  Simulate(4);
  EXPECT_NEAR(car.ForwardSpeed(), 0, 0.01f);
  EXPECT_THAT(Audio::Playing(), testing::IsEmpty());
}

TEST_F(Cars, ATrunkStopsItAndWearsItOnlyWithDamageOn) {
  AddFloor();
  for (const bool useDamage : {true, false}) {
    // The second round runs 50 m to the side, clear of the first car and its trunk.
    const Vec3 start = kRight * (useDamage ? 0.f : 50.f);
    CreateAt("Trunk", start + kForward * 100.f).Add<CapsuleCollider>(0.3f, 12);
    CarController& car = AddDrivenCar({start});
    car.useDamage = useDamage;
    car.pedals.gas = 1;
    Simulate(10);
    // The near side of the trunk is at 99.7, which leaves about 2.1 m for the part of the car
    // ahead of its origin.
    EXPECT_NEAR(car.Object().Position().z, 97.6f, 0.3f);
    EXPECT_NEAR(car.Damage(), useDamage ? 0.3f : 0, 0.05f);
  }
}

}  // namespace
}  // namespace tarvik
