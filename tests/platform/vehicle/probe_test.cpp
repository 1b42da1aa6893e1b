/*
 * Prints figures on the car's motion and on running time for a person to read; nothing here
 * asserts. `Trace` holds a set of pedals and prints one line per interval, and the driving probes
 * chain such calls, each phase starting from the motion that the last one left. The speed probe
 * fills a large terrain with trees and walkers and times the loading, the frames and the
 * unloading.
 */
#include <chrono>

#include "platform/math/random.h"
#include "support/physics_test.h"
#include "support/test_car.h"
namespace tarvik {
namespace {
using Probe = EngineTest;
// Runs for `n * dt` seconds, where `dt` is the time between two printed lines and not the physics
// step. Without a trailer `tr` is null and the part about the fold is left out.
void Trace(EngineTest& t, CarController& car, Trailer* tr, const char* what, Pedals p, int n,
           float dt = 0.5f) {
  car.pedals = p;
  printf("-- %s\n", what);
  for (int i = 0; i < n; ++i) {
    t.Simulate(dt);
    auto& o = car.Object();
    Vec3 e = o.EulerAngles(), q = o.Position();
    printf(
        "v %5.2f lat %5.2f yawrate %5.2f pos %6.2f %6.2f %6.2f pitch %5.1f roll %5.1f g%d rpm %.2f",
        car.ForwardSpeed(), Dot(car.Body().Velocity(), o.Right()), car.Body().AngularVelocity().y,
        q.x, q.y, q.z, DeltaAngle(0, e.x), DeltaAngle(0, e.z), car.Gear(), car.rpm);
    if (tr) {
      Vec3 l = tr->Object().LocalEulerAngles();
      printf(" | fold %5.1f p %5.1f r %5.1f gap %.3f", DeltaAngle(0, l.y), DeltaAngle(0, l.x),
             DeltaAngle(0, l.z), Length(tr->Object().LocalPosition()));
    }
    // The mark " zz" shows that the physics body has fallen asleep.
    printf("%s\n", car.Body().IsSleeping() ? " zz" : "");
  }
}
TEST_F(Probe, Flat) {
  AddFloor();
  auto& car = AddTestCar({{0, 0, -300}});
  auto* tr = &AddTestTrailer(car);
  car.Activate(true, true, true);
  Trace(*this, car, tr, "rest", {}, 3, 1);
  // Pedals left out of the braces are zero, so each phase releases whatever the one before had
  // pressed.
  Trace(*this, car, tr, "gas", {1}, 10, 1);
  Trace(*this, car, tr, "turn", {1, 0, 1}, 10, 0.2f);
  Trace(*this, car, tr, "flip", {1, 0, -1}, 10, 0.2f);
  Trace(*this, car, tr, "straight", {1, 0, 0}, 8, 0.2f);
  Trace(*this, car, tr, "brake", {0, 1}, 8);
  Trace(*this, car, tr, "rev turn", {0, 1, 1}, 8);
  Trace(*this, car, tr, "rev", {0, 1, 0}, 4);
  Trace(*this, car, tr, "slow turn", {0.3f, 0, 1}, 8, 1);
  Trace(*this, car, tr, "hand", {0, 0, 1, true}, 6, 0.2f);
}
TEST_F(Probe, Slope) {
  // The factor 0.364 is the tangent of 20 degrees, which matches the car's pitch of -20 below.
  AddTerrain([](Vec2 p) {
    return p.y * 0.364f + 0.12f * std::sin(p.x * 0.9f) + 0.15f * std::sin(p.y * 1.1f + p.x * 0.5f);
  });
  auto& car = AddTestCar({{0, 0.3f, 0}, Euler(-20, 0, 0)});
  auto* tr = &AddTestTrailer(car, 800);
  // Traced before the activation, so these lines show the car parked on the slope.
  Trace(*this, car, tr, "rest", {}, 6, 1);
  car.Activate(true, true, true);
  Trace(*this, car, tr, "gas", {1}, 8, 1);
  Trace(*this, car, tr, "turn", {1, 0, 1}, 12);
  Trace(*this, car, tr, "coast", {}, 6, 1);
}
TEST_F(Probe, Speed) {
  auto now = [] {
    return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch())
               .count() *
           1e3;
  };
  // Processor time in milliseconds, given the million clock ticks a second that POSIX lays down.
  // Waiting does not count towards it.
  auto cpu = [] { return clock() / 1000.0; };
  (void)now;
  // Walkers are on layer 3 and the boxes they carry on layer 4. Neither kind meets its own or the
  // other, so the crowd does not jostle.
  Physics::SetLayersMeet(3, {3, 4}, false);
  Physics::SetLayersMeet(4, {0}, false);
  Physics::SetIntangibleLayers({4});
  double t0 = cpu();
  auto data = std::make_shared<TerrainData>(250, 250, 4);
  data->Shape([](Vec2 p) { return Hills(p / 4.f); });
  auto& g = SceneObject::Create("g");
  g.Add<TerrainCollider>(data);
  auto& ter = g.Add<Terrain>(data);
  // The trees form a grid of 64 by 64, 15.5 apart: number 130 is in column 2 of row 2, at x = 31
  // and z = 31.
  for (int i = 0; i < 4096; ++i)
    g.AddChild("t", ter.OnGround({i % 64 * 15.5f, 0, i / 64 * 15.5f}))
        .Add<CapsuleCollider>(0.4f, 10, kUp * 4.f);
  for (int i = 0; i < 8; ++i)
    CreateAt("z", {i * 120.f, 0, 0}).SetLayer(5).Add<BoxCollider>(Vec3(100, 100, 5)).SetTrigger();
  Step(10);
  printf("load %.1f ms\n", cpu() - t0);
  // The second round adds to the first, so the frames are timed with 60 walkers and then with 600.
  for (int total : {60, 540}) {
    for (int i = 0; i < total; ++i) {
      auto& w = CreateAt("a", ter.OnGround({Random().Float(200, 800), 0, Random().Float(200, 800)}))
                    .SetLayer(3);
      w.Add<CapsuleCollider>(0.4f, 1.4f, kUp * 0.7f);
      w.Add<Rigidbody>(80).FreezeRotation();
      auto* b = &w;
      // `b` moves on to the box just added, which makes a chain six deep and not six children side
      // by side.
      for (int k = 0; k < 6; ++k) {
        b = &b->AddChild("b", kUp * 0.2f).SetLayer(4);
        b->Add<BoxCollider>(kOne * 0.3f);
      }
      Vec3 v = Normalized(Horizontal(Random().OnSphere())) * 3.f;
      // `w` refers to the walker itself, which outlives this round of the loop; `v` is a local
      // value and has to be copied.
      w.Add<Repeater>().eachFrame = [&w, v] {
        w.Move(v * Time::Delta());
        w.Rotate({0, 1, 0});
      };
    }
    Step(30);
    t0 = cpu();
    for (int i = 0; i < 1000; ++i) engine->RunFrame(0.02f);
    // Total milliseconds over a thousand frames, hence the time for one frame.
    printf("step %.3f ms\n", (cpu() - t0) / 1000);
  }
  t0 = cpu();
  Restart();
  printf("unload %.1f\n", cpu() - t0);
}
}  // namespace
}  // namespace tarvik
