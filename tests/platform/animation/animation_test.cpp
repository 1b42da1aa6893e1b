/*
 * Plays clips on a small tree of bones, through a plain clip player and through an animator's
 * state graph, and compares the bones' poses with values worked out by hand. Each test builds its
 * clips, starts them, steps a number of frames and reads the bones back. Sixty frames make one
 * second, so 30 steps reach the middle of a one-second clip. The last tests add an arm and a head
 * that are bent towards goals after the animation.
 */
#include "platform/animation/animator.h"
#include "platform/animation/clip_player.h"
#include "platform/render/camera.h"
#include "platform/render/mesh_builder.h"
#include "platform/render/renderer.h"
#include "support/engine_test.h"

namespace tarvik {
namespace {

/// Holds a bone `x` metres to the right of its rest.
SharedClip Still(const char* bone, float x, float length = 1, WrapMode wrap = WrapMode::Loop) {
  // One key is enough, since the offset then holds for the whole length of the clip.
  auto clip = std::make_shared<AnimationClip>(length, wrap);
  clip->Key(bone, 0, {x, 0, 0});
  return clip;
}

/// Carries "Leg" one metre to the right in a second.
SharedClip Slide(WrapMode wrap) {
  // The phase runs from 0 to 1 over the one second, so Leg's x offset equals the played part: 0.25
  // after 15 frames.
  return AnimationClip::Sample(
      1, wrap, 4, [](AnimationClip::Frame& frame) { frame.Set("Leg", {kRight * frame.phase}); });
}

// Leg and Arm rest at x = 0, so LegX and ArmX read a clip's offset directly. Leg sits below Hips,
// yet clips address it by its bare name. The body must be declared first because the other two are
// created from it.
class AnimationTest : public EngineTest {
 protected:
  float LegX() const { return leg.LocalPosition().x; }
  float ArmX() const { return arm.LocalPosition().x; }

  SceneObject& body = SceneObject::Create("Body");
  SceneObject& leg = body.AddChild("Hips").AddChild("Leg", {0, 2, 0});
  SceneObject& arm = body.AddChild("Arm");
};

// The second key at time 1 replaces the first, and a bone that does not exist is passed over.
// Halfway, the offset (0, 0, 2) on the rest (0, 2, 0) gives (0, 2, 2), and a pitch of 45 degrees
// on the built yaw of 90 points right and down.
TEST_F(AnimationTest, KeysInAnyOrderAreOffsetsFromTheBuiltPose) {
  leg.SetLocalRotation(Euler(0, 90, 0));
  auto clip = std::make_shared<AnimationClip>(1);
  clip->Key("Leg", 1, {5, 5, 5}).Key("Leg", 0).Key("Leg", 1, {0, 0, 4}, {90, 0, 0});
  clip->Key("Missing", 0, kOne);
  body.Add<ClipPlayer>().AddClip("Kick", clip).Play("Kick");

  Step(30);
  EXPECT_TRUE(Near(leg.LocalPosition(), {0, 2, 2}));
  EXPECT_TRUE(Near(leg.Forward(), Normalized(Vec3{1, -1, 0})));
}

// 75 frames are 1.25 seconds of a one-second clip. Once stops and leaves the bone at 1, Loop has
// wrapped to 0.25, and Hold stays at 1 while still counting as playing.
TEST_F(AnimationTest, WrapModesDecideWhatFollowsTheEnd) {
  const struct {
    WrapMode wrap;
    float x;
    bool playing;
  } cases[] = {
      {WrapMode::Once, 1, false}, {WrapMode::Loop, 0.25f, true}, {WrapMode::Hold, 1, true}};
  auto& player = body.Add<ClipPlayer>();
  EXPECT_FALSE(player.IsPlaying());
  for (const auto& expected : cases) {
    player.AddClip("Slide", Slide(expected.wrap)).Play("Slide");
    Step(75);
    EXPECT_NEAR(LegX(), expected.x, 1e-3f);
    EXPECT_EQ(player.IsPlaying(), expected.playing);
  }
}

TEST_F(AnimationTest, CrossFadesBlendEvenlyAndSurviveInterruption) {
  auto& player = body.Add<ClipPlayer>();
  player.AddClip("A", Still("Leg", 4)).AddClip("B", Still("Leg", 8)).AddClip("C", Still("Arm", 2));
  player.Play("A");
  for (int frame = 0; frame < 30; ++frame) {
    player.CrossFade("B", 1);  // asking again must not start the fade over
    Step();
  }
  // Half of the one-second fade has passed: 4 * 0.5 + 8 * 0.5 = 6.
  EXPECT_NEAR(LegX(), 6, 1e-3f);

  // The interrupted mix of 6 fades out as a whole. Half a second later it counts for half, so Leg
  // is at 3, and Arm is at half of C's 2. C has no key for Leg, which is back at rest when the
  // fade is over.
  player.CrossFade("C", 1);
  Step(30);
  EXPECT_NEAR(LegX(), 3, 1e-3f);
  EXPECT_NEAR(ArmX(), 1, 1e-3f);
  Step(31);
  EXPECT_EQ(LegX(), 0);
}

// At half speed the first 30 frames play 0.25 seconds of the clip. The next 30 at time scale 0 and
// the 30 with the player disabled add nothing.
TEST_F(AnimationTest, PlayerFollowsClipSpeedPauseAndItsSwitch) {
  auto& player = body.Add<ClipPlayer>().AddClip("Slide", Slide(WrapMode::Once));
  player.Play("Slide");
  player.SetSpeed("Slide", 0.5f);
  Step(30);
  Time::SetScale(0);
  Step(30);
  Time::SetScale(1);
  player.SetEnabled(false);
  Step(30);
  EXPECT_NEAR(LegX(), 0.25f, 1e-3f);

  // Switching off and on must not rewind the clip, and an unknown name is logged without
  // disturbing what plays. Thirty more frames therefore lead from 0.25 to 0.5.
  player.SetEnabled(true);
  player.SetEnabled(false);
  player.SetEnabled(true);
  player.CrossFade("Dance");
  EXPECT_TRUE(TakeLog("no clip named \"Dance\""));
  Step(30);
  EXPECT_NEAR(LegX(), 0.5f, 1e-3f);

  // The clip must still run to its end after its bone is gone.
  leg.Destroy();
  EXPECT_TRUE(StepUntil([&] { return !player.IsPlaying(); }));
}

TEST_F(AnimationTest, UnseenBonesRestWhileTimeRunsOn) {
  MeshBuilder mesh;
  mesh.Box(kZero, kOne);
  arm.Add<MeshRenderer>(mesh.Build());
  // At z = 20 and looking along +z, the camera has the body behind it.
  SceneObject& eye = SceneObject::Create("Eye").SetPosition({0, 0, 20});
  eye.Add<Camera>();
  auto& player = body.Add<ClipPlayer>().AddClip("Slide", Slide(WrapMode::Loop));
  player.Play("Slide");
  Step(20);
  // Twenty animated frames would have moved Leg to 0.33.
  EXPECT_LT(LegX(), 0.05f);

  eye.LookAt(kZero);
  // Ten seen frames after twenty unseen ones give 30 / 60 = 0.5, so the clip's time went on while
  // the bones rested.
  Step(10);
  EXPECT_NEAR(LegX(), 0.5f, 1e-3f);

  eye.SetForward(kForward);
  player.alwaysAnimate = true;
  Step(15);
  EXPECT_NEAR(LegX(), 0.75f, 1e-3f);
}

TEST_F(AnimationTest, TriggersAreTakenOnceAndRestartTheirState) {
  AnimatorGraph::Layer gun{{{"Idle"}, {"Fire", Slide(WrapMode::Once)}, {"Aim", Still("Arm", 1)}}};
  // The first transition names no "from" and so applies in any state, Fire included.
  gun.transitions = {{.to = "Fire", .when = {Condition::Triggered("fire")}, .fade = 0},
                     {.from = "Fire", .to = "Idle", .after = 1},
                     {.from = "Idle", .to = "Aim", .when = {Condition::Is("state", 2)}}};
  auto& animator = body.Add<Animator>().SetGraph(AnimatorGraph::Of({gun}));

  animator.SetTrigger("fire");
  animator.ResetTrigger("fire");
  Step();
  EXPECT_EQ(animator.StateName(), "Idle");

  // The second shot comes in the middle of Fire. Without a restart, Leg would be at 1 after it
  // instead of 0.5. The trigger reads false again once its transition has taken it.
  for (int shot = 0; shot < 2; ++shot) {
    animator.SetTrigger("fire");
    animator.SetInt("state", 2);
    Step(30);
    EXPECT_FALSE(animator.GetBool("fire"));
    EXPECT_NEAR(LegX(), 0.5f, 1e-3f);
  }
  // Fire ends after its second and leads to Idle, from where "state" 2, set long before, leads on
  // to Aim.
  Step(60);
  EXPECT_EQ(animator.StateName(), "Aim");
  EXPECT_EQ(LegX(), 0);
  EXPECT_EQ(ArmX(), 1);

  gun.transitions.push_back({.to = "Nowhere"});
  EXPECT_THROW(animator.SetGraph(AnimatorGraph::Of({gun})), std::invalid_argument);
}

TEST_F(AnimationTest, BlendFollowsItsParameterAndUpperLayersCoverOnlyTheirBones) {
  auto run = std::make_shared<AnimationClip>(1, WrapMode::Loop);
  run->Key("Leg", 0, {6, 0, 0}).Key("Arm", 0, {6, 0, 0});
  const AnimatorGraph::Layer legs{
      {{.name = "Move", .blendBy = "speed", .blend = {{0, Still("Leg", 2)}, {1, run}}}}};
  const AnimatorGraph::Layer arms{{{"Free"}, {"Aim", Still("Arm", -1)}},
                                  {{.to = "Aim", .when = {Condition::Is("aiming", true)}}}};
  auto& animator = body.Add<Animator>().SetGraph(AnimatorGraph::Of({legs, arms}));

  // The blend points are 2 at speed 0 and 6 at speed 1. Speed 0.25 gives 2 + 0.25 * 4 = 3, and
  // speeds beyond the ends are held at 2 and 6.
  for (const auto& [speed, x] : {std::pair{-1.f, 2.f}, {0.25f, 3.f}, {5.f, 6.f}}) {
    animator.SetFloat("speed", speed);
    Step();
    EXPECT_NEAR(LegX(), x, 1e-3f);
  }
  // The upper layer's Free state has no clip, so the arm follows the run below it until Aim takes
  // over.
  EXPECT_EQ(ArmX(), 6);
  animator.SetBool("aiming", true);
  Step(20);
  EXPECT_EQ(ArmX(), -1);
  EXPECT_EQ(LegX(), 6);

  // No frame passes between the calls, and each one counts a frame's 1/60 second. Six make 0.1
  // seconds, the damping time itself, so the value covers 1 - 1/e = 0.632 of the way.
  for (int frame = 0; frame < 6; ++frame) animator.SetFloat("damped", 1, 0.1f);
  EXPECT_NEAR(animator.GetFloat("damped"), 0.632f, 0.01f);
}

class Reacher : public Component {
 public:
  LookGoal look;
  HandGoal hand;

  // Passes the goals on anew at each call, so a test can change the fields between steps and ends
  // the reaching by disabling this component.
  void OnInverseKinematics() override {
    Object().Get<Animator>()->SetLook(look);
    Object().Get<Animator>()->SetLeftHand(hand);
  }
};

class ReachTest : public AnimationTest {
 protected:
  // The body faces +x at (10, 0, 0), and the chest and shoulder are at (10, 1, 0). The two arm
  // parts of 0.3 give a reach of 0.6. The fields below are initialised before this body runs, so
  // the animator already exists.
  ReachTest() {
    body.SetWorldPose({{10, 0, 0}, Euler(0, 90, 0)});
    animator.chest = body.AddChild("Chest", kUp);
    animator.head = animator.chest->AddChild("Head");
    animator.leftArm.upper = animator.chest->AddChild("Upper");
    animator.leftArm.lower = animator.leftArm.upper->AddChild("Lower", {-0.3f, 0, 0});
    animator.leftArm.hand = animator.leftArm.lower->AddChild("Hand", {-0.3f, 0, 0});
  }

  Animator& animator = body.Add<Animator>();
  Reacher& reacher = body.Add<Reacher>();
};

TEST_F(ReachTest, HandMeetsItsGoalOrStretchesForItAndThenLetsGo) {
  const SceneObject& hand = *animator.leftArm.hand;
  const Vec3 rest = hand.Position();
  reacher.hand = {{10.4f, 1, 0}, 1, Euler(20, 30, 0), 1};
  Step();
  EXPECT_TRUE(Near(hand.Position(), {10.4f, 1, 0}));
  EXPECT_LT(Angle(hand.Rotation(), Euler(20, 30, 0)), 0.2f);
  // The goal is 0.4 away, so the elbow lies sqrt(0.3² - 0.2²) = 0.22 off the line to it. It must
  // bend downwards, to about y = 0.78.
  EXPECT_LT(animator.leftArm.lower->Position().y, 0.8f);

  // Five metres are out of reach, so the straight arm ends 0.6 from the shoulder.
  reacher.hand.position = {15, 1, 0};
  Step();
  EXPECT_TRUE(Near(hand.Position(), {10.6f, 1, 0}));

  reacher.SetEnabled(false);
  Step();
  EXPECT_TRUE(Near(hand.Position(), rest));
}

TEST_F(ReachTest, ChestAndHeadShareALookUpToItsClamp) {
  // The point lies at yaw 135, 45 degrees from the body's 90. With "body" 0.5 the chest takes half
  // of the turn, 22.5 degrees, and the head the rest.
  reacher.look = {.point = {15, 1, -5}, .weight = 1, .body = 0.5f, .clamp = 0.5f};
  Step(3);
  EXPECT_NEAR(animator.head->EulerAngles().y, 135, 0.1f);
  EXPECT_NEAR(animator.chest->EulerAngles().y, 112.5f, 0.1f);

  // This point is about 169 degrees away from the front. A clamp of 0.5 stops the look at 90
  // degrees, hence yaw 180.
  reacher.look.point = {5, 1, -1};
  Step();
  EXPECT_NEAR(animator.head->EulerAngles().y, 180, 0.1f);
}

}  // namespace
}  // namespace tarvik
