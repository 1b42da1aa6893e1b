/*
 * Tests rigid bodies and joints by letting simulated time run and comparing poses and speeds with
 * worked-out values. Physics advances in steps of 0.02 s while a frame lasts 1/60 s, and many
 * expected numbers follow from these two. Scripts hang on a Repeater, whose eachFrame and eachStep
 * callbacks run on one clock or the other; AddCrate and AddWalker supply most of the bodies.
 */
#include "platform/physics/joint.h"
#include "support/physics_test.h"

namespace tarvik {
namespace {

using Bodies = EngineTest;

Rigidbody& AddCrate(Vec3 position, float mass = 1) {
  return AddBlock("Crate", position, kOne).Add<Rigidbody>(mass);
}

/// An animal: it stands upright and is moved by its own hand.
SceneObject& AddWalker(Vec3 position, Vec3 velocity) {
  SceneObject& walker = CreateAt("Walker", position);
  walker.Add<CapsuleCollider>(0.4f, 1.4f, kUp * 0.7f);
  walker.Add<Rigidbody>(80).FreezeRotation();
  // The velocity is copied because the callback outlives this function. The position is written
  // without regard to obstacles, and the physics step has to put it right.
  walker.Add<Repeater>().eachFrame = [&walker, velocity] { walker.Move(velocity * Time::Delta()); };
  return walker;
}

TEST_F(Bodies, ACrateFallsRestsSleepsAndFallsAgainWithoutItsFloor) {
  SceneObject& floor = AddFloor();
  Rigidbody& crate = AddCrate({0, 3, 0});
  ASSERT_TRUE(StepUntil([&] { return crate.IsSleeping(); }));
  EXPECT_TRUE(Near(crate.Object().Position(), {0, 0.5f, 0}, 0.02f));
  floor.Destroy();
  Simulate(1);
  EXPECT_NEAR(crate.Velocity().y, -9.7f, 0.3f);
}

TEST_F(Bodies, AForceLastsOneStepAndAnImpulseIsInstant) {
  Rigidbody& bullet = CreateAt("Bullet", kZero).Add<Rigidbody>(2).SetUseGravity(false);
  // Takes effect in the next step and is then forgotten: 1000 / 2 * 0.02 = 10, where a lasting
  // force would reach 500 within the second.
  bullet.AddForce(kForward * 1000.f);
  EXPECT_EQ(bullet.Velocity(), kZero);
  Simulate(1);
  EXPECT_TRUE(Near(bullet.Velocity(), {0, 0, 10}));
  bullet.AddImpulse(kRight * 6.f);
  EXPECT_TRUE(Near(bullet.Velocity(), {3, 0, 10}));
  bullet.drag = 1;
  Simulate(1);
  EXPECT_NEAR(bullet.Velocity().z, 3.7f, 0.1f);
}

TEST_F(Bodies, FramesShowEvenMotionAndStepsTheTruePose) {
  Rigidbody& crate = AddCrate(kZero).SetUseGravity(false);
  SceneObject& object = crate.Object();
  crate.SetVelocity(kForward * 12.f);
  Repeater& script = object.Add<Repeater>();
  script.eachFrame = [&] { object.Move(kRight * 0.1f); };
  script.eachStep = [&] { EXPECT_TRUE(Near(object.Position(), crate.Position())); };
  Step(3);
  for (int frame = 0; frame < 30; ++frame) {
    const Vec3 before = object.Position();
    Step();
    // The body brings 12 / 60 = 0.2 forward and the script 0.1 to the right. Steps are longer than
    // frames, so without smoothing some frames would show no forward motion.
    EXPECT_TRUE(Near(object.Position() - before, {0.1f, 0, 0.2f})) << frame;
  }
  object.SetPosition({50, 0, 0});
  EXPECT_EQ(crate.Position(), Vec3(50, 0, 0));
}

TEST_F(Bodies, ABodyUnderAnotherMovesOnItsOwnButGoesAlongWhenThatIsPutElsewhere) {
  AddFloor();
  Rigidbody& child = AddCrate({0, 0.5f, 0});
  Rigidbody& parent = AddCrate({0, 5, 5}).SetUseGravity(false);
  child.Object().SetParent(parent.Object());
  parent.SetVelocity(kRight);
  Simulate(4);
  EXPECT_TRUE(Near(child.Object().Position(), {0, 0.5f, 0}, 0.01f));
  // By its velocity the parent has gone 4 to the right without the child; a move written by script
  // does carry the child along.
  parent.Object().Move(kForward * 20.f);
  Step(2);
  EXPECT_TRUE(Near(child.Position(), {0, 0.5f, 20}, 0.01f));
}

TEST_F(Bodies, AWalkerWrittenThroughHillsStaysOnThemWhetherKinematicOrNot) {
  const Terrain& terrain = AddTerrain(Hills);
  SceneObject& walker = AddWalker(terrain.OnGround({-60, 0, 0}) - kUp * 3.f, {12, -6, 1});
  for (int frame = 0; frame < 600; ++frame) {
    // Switches every 100 frames, starting as a dynamic body. The 600 frames last 10 s, which takes
    // x from -60 to 60.
    walker.Get<Rigidbody>()->SetKinematic(frame / 100 % 2);
    Step();
    const Vec3 position = walker.Get<Rigidbody>()->Position();
    ASSERT_NEAR(position.y, terrain.HeightAt(position), 0.15f) << frame;
  }
  EXPECT_NEAR(walker.Position().x, 60, 3);
}

TEST_F(Bodies, AWallHoldsARunningWalkerWithoutThrowingIt) {
  AddFloor();
  // The near face is at 5, so a capsule of radius 0.4 is held at 4.6. Between steps the script can
  // write up to 14 * 0.02 = 0.28 more, which shows the walker at about 4.9.
  AddBlock("Wall", {0, 2, 5.5f}, {20, 4, 1});
  SceneObject& walker = AddWalker(kZero, kForward * 14.f);
  Simulate(3);
  // It shows as far into the wall as it has been written since the last step.
  EXPECT_NEAR(walker.Position().z, 4.9f, 0.3f);
  EXPECT_LT(Length(walker.Get<Rigidbody>()->Velocity()), 0.3f);
}

TEST_F(Bodies, ASmallFastBodyDoesNotFallThroughTheTerrain) {
  AddTerrain([](Vec2) { return 0.f; });
  // After falling 80 it does about 40 m/s, or 0.8 a step, four times its own diameter, so
  // comparing only the poses at each step could miss the ground.
  SceneObject& bird = CreateAt("Bird", {0.5f, 80, 0.5f});
  bird.Add<SphereCollider>(0.1f);
  bird.Add<Rigidbody>();
  Simulate(6);
  EXPECT_NEAR(bird.Position().y, 0.1f, 0.02f);
}

TEST_F(Bodies, EachColliderOfABodyObeysItsOwnLayer) {
  Physics::SetLayersMeet(0, {3}, false);
  AddFloor();
  Rigidbody& crate = AddCrate({0, 3, 0});
  crate.Object().AddChild("Stilt", -kUp).SetLayer(3).Add<BoxCollider>();
  Simulate(2);
  EXPECT_NEAR(crate.Position().y, 0.5f, 0.02f);
}

TEST_F(Bodies, AKinematicBodyPushesAndKnowsItsSpeed) {
  AddFloor();
  Rigidbody& crate = AddCrate({0, 0.5f, 3});
  Rigidbody& plough = AddCrate({0, 0.5f, 0}).SetKinematic();
  plough.Object().Add<Repeater>().eachStep = [&] { plough.Object().Move(kForward * 0.02f); };
  Simulate(5);
  // Moving 0.02 a step is 1 m/s, measured from the movement since no velocity is set. In 5 s the
  // plough reaches 5 and the crate, one width ahead, 6.
  EXPECT_TRUE(Near(plough.Velocity(), kForward));
  EXPECT_NEAR(crate.Position().z, 6, 0.1f);
}

TEST_F(Bodies, AJointHoldsItsAnchorAndLimitsUntilItIsDestroyed) {
  Rigidbody& post = AddCrate({0, 10, 0}).SetKinematic();
  Rigidbody& flap = AddCrate({0, 10, 2});
  ConfigurableJoint& joint = flap.Object().Add<ConfigurableJoint>();
  JointShape& shape = joint.shape;
  shape.anchor = {0, 0, -2};
  shape.xMotion = shape.yMotion = shape.zMotion = JointMotion::Locked;
  shape.yAngularMotion = shape.zAngularMotion = JointMotion::Locked;
  shape.xAngularMotion = JointMotion::Limited;
  shape.lowAngularXLimit = -10;
  shape.highAngularXLimit = 30;
  joint.connectedBody = post;
  joint.automaticConnectedAnchor = false;
  joint.connectedAnchor = {0, 0, 0.2f};
  Simulate(3);
  EXPECT_NEAR(flap.Object().EulerAngles().x, 30, 1);
  EXPECT_TRUE(Near(flap.Object().PointToWorld(shape.anchor), {0, 10, 0.2f}, 0.02f));

  joint.DestroyComponent();
  Simulate(1);
  // Held at 30 degrees, the flap hangs about 2 * sin 30 = 1 below the post; a second of free fall
  // takes off another 4.9, to about 4.
  EXPECT_LT(flap.Position().y, 5);
}

TEST_F(Bodies, ADrivenJointDragsABodyAfterItsHandleAndLetsGoWithIt) {
  Rigidbody& crate = AddCrate(kZero).SetUseGravity(false);
  SceneObject& handle = CreateAt("Handle", kZero);
  handle.Add<Rigidbody>().SetKinematic();
  ConfigurableJoint& joint = handle.Add<ConfigurableJoint>();
  joint.connectedBody = crate;
  joint.shape.linearDrive = joint.shape.angularDrive = {100, 15};
  ASSERT_TRUE(StepUntil([&] { return crate.IsSleeping(); }));
  handle.Move({1, 1, 0});
  Simulate(2);
  EXPECT_TRUE(Near(crate.Position(), {1, 1, 0}, 0.05f));

  // The joint sits on the handle and goes with it; still held, the crate would stay near 1.
  handle.Destroy();
  crate.SetUseGravity(true);
  Simulate(1);
  EXPECT_LT(crate.Position().y, -3);
}

}  // namespace
}  // namespace tarvik
