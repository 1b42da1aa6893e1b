/*
 * Exercises the small helper components and functions one by one, each in a bare engine scene that
 * the test fills itself. The pattern is mostly the same: add the component to an object, give it
 * its settings, let some frames or seconds pass, and read the effect from the object, the screen
 * or the log. Several tests go on to change the conditions, by switching something off or
 * destroying it, to see the helper recover or stop.
 */
#include <set>

#include "hunt/utility/camera_helpers.h"
#include "hunt/utility/interface_helpers.h"
#include "hunt/utility/practice_range.h"
#include "hunt/utility/scene_helpers.h"
#include "hunt/utility/surface_helpers.h"
#include "hunt/utility/utilities.h"
#include "platform/animation/animator.h"
#include "platform/input/input_feed.h"
#include "platform/physics/collider.h"
#include "platform/physics/physics.h"
#include "platform/physics/rigidbody.h"
#include "platform/physics/terrain.h"
#include "platform/render/camera.h"
#include "platform/render/graphics.h"
#include "platform/render/material.h"
#include "platform/render/mesh_builder.h"
#include "platform/render/particle_system.h"
#include "platform/render/renderer.h"
#include "platform/render/texture.h"
#include "platform/storage/preferences.h"
#include "platform/ui/canvas.h"
#include "platform/ui/controls/slider.h"
#include "platform/ui/image.h"
#include "platform/ui/interface.h"
#include "support/fingers.h"

namespace tarvik {
namespace {

using HelpersTest = EngineTest;

TEST_F(HelpersTest, AFollowerMovesOnToTheCameraThatIsLeft) {
  SceneObject& first = SceneObject::Create("First").SetPosition({1, 0, 0});
  first.Add<Camera>();
  SceneObject& follower = SceneObject::Create("Rain");
  follower.Add<FollowCamera>().height = 5;
  Step();
  EXPECT_TRUE(Near(follower.Position(), {1, 5, 0}));
  // For a moment both cameras are on; switching off the first leaves the follower to find the
  // second, whose height of 1 is added to its own 5.
  SceneObject::Create("Second").SetPosition({0, 1, 9}).Add<Camera>();
  first.SetActive(false);
  Step();
  EXPECT_TRUE(Near(follower.Position(), {0, 6, 9}));
}

TEST_F(HelpersTest, ASpawnerFillsItsQuotaOnTheGroundAndReplacesWhatGoes) {
  auto ground =
      std::make_shared<TerrainData>(4, 4, 10, std::vector<TerrainTexture>{{"Grass"}, {"Rock"}});
  ground->Shape([](Vec2) { return 7.f; });
  // The ground is rock only around index 2, 2, which is where {21, 20} falls at 10 metres to a
  // step; {5, 5} stays grass.
  ground->Paint(2, 2, 1);
  SceneObject::Create("Ground").Add<Terrain>(ground);
  SceneObject& nest = SceneObject::Create("Nest").SetPosition({20, 0, 20});
  nest.tag = "Enemy";
  Spawner& spawner = nest.Add<Spawner>();
  // The rotator serves as a mark by which the spawned objects are found and counted.
  spawner.Objectman = {"Dummy", [](SceneObject& root) { root.Add<Rotator>(); }};
  spawner.timeSpawn = 0.5f;
  spawner.enemyCount = 2;
  spawner.radiun = 5;
  // Three seconds are six spawn intervals, so it is the quota that stops the count at 2.
  Simulate(3);
  ASSERT_EQ(FindAll<Rotator>().size(), 2u);
  // The nest is at height 0 and the ground at 7: the spawned object must stand on the ground, near
  // the nest.
  EXPECT_TRUE(Near(Find<Rotator>()->Object().Position(), {20, 7, 20}, 5));
  // A lifetime already below zero removes the object on the next step.
  Find<Rotator>()->Object().Add<ObjectLifetime>(-1);
  Step();
  EXPECT_EQ(FindAll<Rotator>().size(), 1u);
  Simulate(1);
  EXPECT_EQ(FindAll<Rotator>().size(), 2u);
  EXPECT_EQ(TerrainSurface::GetMainTexture({21, 0, 20}), 1);
  EXPECT_EQ(TerrainSurface::GetMainTexture({5, 0, 5}), 0);
}

TEST_F(HelpersTest, ATargetStandsUpFiveSecondsAfterItFell) {
  SceneObject& target = SceneObject::Create("Target").SetPosition({0, 1, 4});
  target.Add<DummyTarget>().Target = target;
  // Time spent standing must not count towards the five seconds.
  Simulate(3);
  // Tipped forward by 90 degrees and moved, so that both the pose and the place have to be
  // restored.
  target.SetWorldPose({{0, 0, 5}, Euler(90, 0, 0)});
  // At 4.8 seconds the target still lies; 0.4 more takes it past five.
  Simulate(4.8f);
  EXPECT_TRUE(Near(target.Up(), kForward));
  Simulate(0.4f);
  EXPECT_TRUE(Near(target.Up(), kUp));
  EXPECT_TRUE(Near(target.Position(), {0, 1, 4}));
}

TEST_F(HelpersTest, ASkinnedColliderFollowsItsBones) {
  MeshBuilder box;
  box.Box(kZero, kOne);
  SceneObject& body = SceneObject::Create("Body");
  SceneObject& bone = body.AddChild("Bone");
  // The single bone carries the whole box, so the rendered shape moves while the object itself
  // stays at the origin.
  body.Add<SkinnedRenderer>(box.Build()).SetBones({bone});
  body.Add<MeshCollider>();
  body.Add<SkinnedMeshCollider>();
  for (const float x : {0, 4}) {
    bone.SetLocalPosition(kRight * x);
    Simulate(0.1f);
    EXPECT_TRUE(Physics::CastRay({{x, 0.1f, -5}, kForward}));
    // The other of the two places must be empty, which shows that the collider has moved and not
    // merely grown.
    EXPECT_FALSE(Physics::CastRay({{4 - x, 0.1f, -5}, kForward}));
  }
}

TEST_F(HelpersTest, TouchesPassThroughTheClearHalfOfAMaskedImage) {
  SceneObject& screen = SceneObject::Create("Screen");
  screen.Add<Canvas>();
  Widget& box = AddWidget(screen, "Half", {200, 200});
  box.blocksPointers = true;
  auto texture = std::make_shared<Texture>(8, 8);
  // The right half of the picture is opaque and the left half clear.
  texture->Paint([](Vec2 uv) { return uv.x > 0.5f ? kWhite : kClear; });
  box.Object().Add<Image>().sprite = texture;
  box.Object().Add<AlphaButtonClickMask>();
  // A mask without an image has nothing to sample; it is here for the complaint checked at the
  // end.
  SceneObject::Create("Bare").Add<AlphaButtonClickMask>();
  Step(2);
  // A quarter of the width from the centre is the middle of either half, well away from the edge
  // between them.
  const Vec2 quarter(box.ScreenRect().width / 4, 0);
  EXPECT_TRUE(Interface::Blocks(box.ScreenRect().Center() + quarter));
  EXPECT_FALSE(Interface::Blocks(box.ScreenRect().Center() - quarter));
  EXPECT_TRUE(TakeLog("need an Image"));
}

TEST_F(HelpersTest, TheHelpStepsThroughThePresetsAndBackToRandom) {
  HowTo& help = SceneObject::Create("Help").Add<HowTo>();
  help.presetCount = 2;
  // With two presets the indices are 0 and 1, and the third press goes past the last one back to
  // random.
  for (const char* expected : {"Preset 0", "Preset 1", "Random Presets"}) {
    Strike(*this, Key::F);
    EXPECT_EQ(help.presetname, expected);
  }
}

TEST_F(HelpersTest, AnObjectKeepsItsScaleUnderAParentAndLosesItWithoutOne) {
  SceneObject& object = SceneObject::Create("Object").SetLocalScale(Vec3(2));
  // It is the local scale that is kept at 2, not the size in the world, which the parent
  // multiplies by 5.
  TransformExtension::SetParentScaled(object, SceneObject::Create("Parent").SetLocalScale(Vec3(5)));
  EXPECT_TRUE(Near(object.LocalScale(), Vec3(2)));
  TransformExtension::SetParentScaled(object, nullptr);
  EXPECT_TRUE(Near(object.LocalScale(), kOne));
}

TEST_F(HelpersTest, ARoutineHostComesBackOnAndItsRoutinesGoOn) {
  RoutineHost& host = SceneObject::Create("Host").Add<RoutineHost>();
  int ticks = 0;
  // The counter is passed as an argument and not captured, because the lambda is a temporary: it
  // is gone after this statement, while the routine keeps its arguments for as long as it runs.
  host.StartRoutine([](int& count) -> Routine {
    for (;; ++count) co_await Seconds(1);
  }(ticks));
  Simulate(2.5f);
  const int before = ticks;
  host.Object().SetActive(false);
  Step();
  // The host undoes the switching off by the next step, whether it was the object or, as below,
  // only the component.
  EXPECT_TRUE(host.Object().IsActive() && host.IsEnabled());
  host.SetEnabled(false);
  Step();
  EXPECT_TRUE(host.IsEnabled());
  Simulate(2);
  // Two more seconds give at least two more ticks, so the routine went on and did not need
  // starting again.
  EXPECT_GE(ticks, before + 2);
}

TEST_F(HelpersTest, AnIdleAnimatorDrawsItsStatesUntilTheCycleIsSwitchedOff) {
  struct Case {
    int maxStates;
    int distinct;  ///< states seen in forty draws
  } cases[] = {{1, 1}, {3, 3}};
  for (const Case& c : cases) {
    SceneObject& body = SceneObject::Create("Body");
    Animator& animator = body.Add<Animator>();
    RandomIdleAnimationController& idle = body.Add<RandomIdleAnimationController>();
    idle.maxStates = c.maxStates;
    idle.duration = 0.5f;
    std::set<int> seen;
    for (int draw = 0; draw < 40; ++draw) {
      // One wait is as long as the idle duration, so each pass sees about one draw. With three
      // even states, forty draws miss one less than once in a million runs.
      Simulate(0.5f);
      seen.insert(animator.GetInt("state"));
    }
    EXPECT_EQ(std::ssize(seen), c.distinct) << c.maxStates;
    // The set is sorted, so its ends are the lowest and highest states seen: 0 and maxStates - 1.
    EXPECT_TRUE(*seen.begin() == 0 && *seen.rbegin() == c.maxStates - 1) << c.maxStates;

    idle.SetEnabled(false);
    const int last = animator.GetInt("state");
    for (int draw = 0; draw < 10; ++draw) {
      // The state is put back before each wait, so a controller that still drew would be caught
      // changing it.
      animator.SetInt("state", last);
      Simulate(0.5f);
      EXPECT_EQ(animator.GetInt("state"), last);
    }
  }
}

TEST_F(HelpersTest, EventsSetAndClearAnAnimatorsFlagAndFollowTheObjectOnAndOff) {
  SceneObject& door = SceneObject::Create("Door");
  Animator& animator = door.Add<Animator>();
  AnimatorParameterController& flags = door.Add<AnimatorParameterController>();
  ObjectEvents& events = door.Add<ObjectEvents>();
  // The listener is tied to the flags component and receives it as its argument, so nothing has to
  // be captured.
  events.onEnabled.Add(flags,
                       [](AnimatorParameterController& self) { self.SetBooleanTrue("Open"); });
  events.onDisabled.Add(flags,
                        [](AnimatorParameterController& self) { self.SetBooleanFalse("Open"); });
  // Events are raised within SetActive itself, so no step is needed before the flag is read.
  door.SetActive(false);
  EXPECT_FALSE(animator.GetBool("Open"));
  door.SetActive(true);
  EXPECT_TRUE(animator.GetBool("Open"));
  door.SetActive(false);
  EXPECT_FALSE(animator.GetBool("Open"));
}

TEST_F(HelpersTest, SpinnersTurnAtTheirPace) {
  Rotator& wheel = SceneObject::Create("Wheel").Add<Rotator>();
  wheel.speed = 45;
  wheel.axis = kUp;
  SceneObject& view = SceneObject::Create("View");
  view.Add<GRCamRotate>();
  Simulate(1);
  EXPECT_TRUE(Near(wheel.Object().Forward(), Euler(0, 45, 0) * kForward, 1e-2f));
  // This one turns 0.3 degrees a frame, which makes 18 degrees over the 60 frames of a second.
  EXPECT_TRUE(Near(view.Forward(), Euler(0, 0.3f * 60, 0) * kForward, 1e-2f));
}

TEST_F(HelpersTest, AFreeCameraFliesTwiceAsFastWithShift) {
  // Turned a quarter to the right, the camera's forward is the x axis, so distance can be read
  // from x while z must stay at 0.
  SceneObject& eye = SceneObject::Create("Eye").SetRotation(Euler(0, 90, 0));
  eye.Add<FreeCamera>().Speed = 3;
  InputFeed::KeyDown(Key::W);
  Simulate(1);
  const float slow = eye.Position().x;
  InputFeed::KeyDown(Key::LeftShift);
  // W is still down from before, so this second adds the faster flight on top of the slow one: 3
  // metres, then 6.
  Simulate(1);
  EXPECT_NEAR(slow, 3, 0.1f);
  EXPECT_NEAR(eye.Position().x - slow, 6, 0.1f);
  EXPECT_NEAR(eye.Position().z, 0, 1e-3f);
}

TEST_F(HelpersTest, ARagdollIsThrownAsAWhole) {
  SceneObject& ragdoll = SceneObject::Create("Ragdoll");
  for (const char* part : {"Chest", "Head"}) {
    SceneObject& bone = ragdoll.AddChild(part);
    bone.Add<SphereCollider>(0.2f);
    bone.Add<Rigidbody>();
  }
  ragdoll.Add<RagdollForce>().startingVelocity = {4, 0, 2};
  Step();
  // Nothing joins the two bones, so each has to be given the full velocity by itself. The upward
  // part is not compared, as falling changes it.
  for (const Rigidbody& body : ragdoll.GetAllInChildren<Rigidbody>()) {
    EXPECT_NEAR(body.Velocity().x, 4, 0.05f);
    EXPECT_NEAR(body.Velocity().z, 2, 0.05f);
  }
}

TEST_F(HelpersTest, TheSmallHelpersPickMatchAndClear) {
  const std::vector<int> list{4, 5, 6};
  std::set<int> drawn;
  // Sixty draws make it all but impossible to miss one of three elements when they are drawn
  // evenly.
  for (int draw = 0; draw < 60; ++draw) drawn.insert(ListExtensions::GetRandomElement(list));
  EXPECT_EQ(drawn, std::set<int>(list.begin(), list.end()));

  // Layers 0 and 31 are the two ends of a 32-bit mask; their neighbours and 8 catch a shift that
  // is off by one.
  const LayerMask mask{0, 9, 31};
  for (const int layer : {0, 9, 31}) EXPECT_TRUE(Utilities::IsMaskContainsLayer(mask, layer));
  for (const int layer : {1, 8, 30}) EXPECT_FALSE(Utilities::IsMaskContainsLayer(mask, layer));

  Preferences::SetInt("a", 1);
  Preferences::SetInt("b", 2);
  Utilities::ClearPrefs();
  EXPECT_FALSE(Preferences::HasKey("a") || Preferences::HasKey("b"));
}

TEST_F(HelpersTest, ParticlesRunWhileTheirControllerIsOn) {
  SceneObject& sparks = SceneObject::Create("Sparks");
  ParticleSystem& particles = sparks.Add<ParticleSystem>();
  // Switched off so that only the controller can have started the particles.
  particles.playOnEnable = false;
  sparks.Add<ParticleSystemController>();
  EXPECT_TRUE(particles.IsPlaying());
  sparks.SetActive(false);
  EXPECT_FALSE(particles.IsPlaying());
  sparks.SetActive(true);
  EXPECT_TRUE(particles.IsPlaying());
}

TEST_F(HelpersTest, ThreeSlidersMixAColour) {
  SceneObject& screen = SceneObject::Create("Screen");
  screen.Add<Canvas>();
  ColorPickerBySliders& picker = screen.Add<ColorPickerBySliders>();
  Slider* sliders[] = {&AddWidget(screen, "Red", {100, 20}).Object().Add<Slider>(),
                       &AddWidget(screen, "Green", {100, 20}).Object().Add<Slider>(),
                       &AddWidget(screen, "Blue", {100, 20}).Object().Add<Slider>()};
  // The picker reads its sliders through these references, and each slider's value goes unchanged
  // into one channel.
  picker.redSlider = *sliders[0];
  picker.greenSlider = *sliders[1];
  picker.blueSlider = *sliders[2];
  sliders[0]->SetValue(0.25f);
  sliders[1]->SetValue(0.5f);
  sliders[2]->SetValue(1);
  Step();
  EXPECT_EQ(picker.color, Color(0.25f, 0.5f, 1));
}

TEST_F(HelpersTest, AMaterialsMaskColoursGoRoundTheHuesAQuarterApartAndPulse) {
  auto material = std::make_shared<Material>();
  SceneObject::Create("Sign").Add<MaterialUpdateExample>().material = material;
  // Compares the three colour channels as a distance, leaving alpha out, and puts the actual
  // values into the failure message.
  const auto shows = [&](const char* property, Color expected) {
    const Color actual = material->GetColor(property);
    return testing::AssertionResult(Distance(Vec3(actual.r, actual.g, actual.b),
                                             Vec3(expected.r, expected.g, expected.b)) < 0.03f)
           << property << " is " << actual.r << ", " << actual.g << ", " << actual.b;
  };
  Step();
  // The four masks start at hues 0, 0.25, 0.5 and 0.75 of a turn. Hue 0.25 lies halfway between
  // yellow and green, hence {0.5, 1, 0}.
  EXPECT_TRUE(shows("_RedColor", kRed));
  EXPECT_TRUE(shows("_GreenColor", {0.5f, 1, 0}));
  EXPECT_TRUE(shows("_BlueColor", {0, 1, 1}));
  EXPECT_TRUE(shows("_AlphaColor", {0.5f, 0, 1}));
  // At a second and a half the pulse is at its low; at two seconds it is whole again, and 0.24 of
  // a turn has taken red past yellow towards green.
  Simulate(1.5f - kFrame);
  EXPECT_TRUE(shows("_RedColor", kBlack));
  Simulate(0.5f);
  // 0.24 of a turn is 1.44 sixths: past yellow at 1, red falls to 2 - 1.44 = 0.56 while green
  // stays full.
  EXPECT_TRUE(shows("_RedColor", {2 - 6 * 0.24f, 1, 0}));
}

TEST_F(HelpersTest, AnOldLookTurnsByTheMouseWithinItsPitch) {
  SceneObject& eye = SceneObject::Create("Eye");
  eye.Add<MouseLooking>();
  InputFeed::MouseMove({}, {20, 0});  // two units of the axis, 15 degrees each
  // The look eases towards its goal, so five seconds let it settle before the view is compared.
  Simulate(5);
  EXPECT_TRUE(Near(eye.Forward(), Euler(0, 30, 0) * kForward, 1e-2f));
  for (int frame = 0; frame < 10; ++frame) {
    // Ten such moves ask for far more than 60 degrees upward, so the pitch stops at its limit,
    // which is -60 because looking up is negative. The yaw of 30 stays.
    InputFeed::MouseMove({}, {0, 100});
    Step();
  }
  Simulate(5);
  EXPECT_TRUE(Near(eye.Forward(), Euler(-60, 30, 0) * kForward, 1e-2f));
}

TEST_F(HelpersTest, ACrosshairIsDrawnInTheMiddleOfTheScreen) {
  SceneObject::Create("Camera").Add<Camera>();
  Step();
  // The screen without the crosshair is kept, because the mark is blended with whatever lies
  // behind it.
  const Texture bare = Graphics::Capture();
  auto mark = std::make_shared<Texture>(8, 8);
  mark->Paint([](Vec2) { return kRed; });
  SceneObject::Create("Sights").Add<Crosshair>().CrosshairImg = mark;
  Step();
  const Texture screen = Graphics::Capture();
  const int x = Screen::Width() / 2, y = Screen::Height() / 2;
  // Eight pixels across, at 0.8 over what lies behind.
  for (const auto& [dx, dy, covered] :
       {std::tuple{0, 0, true}, {3, -4, true}, {-4, 3, true}, {6, 0, false}, {0, -6, false}}) {
    // Eight pixels about the centre run from -4 to 3, so {3, -4} and {-4, 3} are opposite corners
    // of the mark and an offset of 6 is outside. A green of 0.5 behind it would show as 0.1.
    const Color behind = bare.Pixel(x + dx, y + dy),
                expected = covered ? Lerp(behind, kRed, 0.8f) : behind;
    const Color seen = screen.Pixel(x + dx, y + dy);
    EXPECT_NEAR(seen.r, expected.r, 0.02f) << dx << "," << dy;
    EXPECT_NEAR(seen.g, expected.g, 0.02f) << dx << "," << dy;
  }
}

}  // namespace
}  // namespace tarvik
