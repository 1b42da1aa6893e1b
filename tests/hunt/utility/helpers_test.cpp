#include "hunt/utility/camera_helpers.h"
#include "hunt/utility/interface_helpers.h"
#include "hunt/utility/practice_range.h"
#include "hunt/utility/scene_helpers.h"
#include "hunt/utility/surface_helpers.h"
#include "hunt/utility/utilities.h"
#include "platform/physics/physics.h"
#include "platform/physics/terrain.h"
#include "platform/render/camera.h"
#include "platform/render/mesh_builder.h"
#include "platform/render/renderer.h"
#include "platform/render/texture.h"
#include "platform/ui/canvas.h"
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
  SceneObject::Create("Second").SetPosition({0, 1, 9}).Add<Camera>();
  first.SetActive(false);
  Step();
  EXPECT_TRUE(Near(follower.Position(), {0, 6, 9}));
}

TEST_F(HelpersTest, ASpawnerFillsItsQuotaOnTheGroundAndReplacesWhatGoes) {
  auto ground =
      std::make_shared<TerrainData>(4, 4, 10, std::vector<TerrainTexture>{{"Grass"}, {"Rock"}});
  ground->Shape([](Vec2) { return 7.f; });
  ground->Paint(2, 2, 1);
  SceneObject::Create("Ground").Add<Terrain>(ground);
  SceneObject& nest = SceneObject::Create("Nest").SetPosition({20, 0, 20});
  nest.tag = "Enemy";
  Spawner& spawner = nest.Add<Spawner>();
  spawner.Objectman = {"Dummy", [](SceneObject& root) { root.Add<Rotator>(); }};
  spawner.timeSpawn = 0.5f;
  spawner.enemyCount = 2;
  spawner.radiun = 5;
  Simulate(3);
  ASSERT_EQ(FindAll<Rotator>().size(), 2u);
  EXPECT_TRUE(Near(Find<Rotator>()->Object().Position(), {20, 7, 20}, 5));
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
  Simulate(3);
  target.SetWorldPose({{0, 0, 5}, Euler(90, 0, 0)});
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
  body.Add<SkinnedRenderer>(box.Build()).SetBones({bone});
  body.Add<MeshCollider>();
  body.Add<SkinnedMeshCollider>();
  for (const float x : {0, 4}) {
    bone.SetLocalPosition(kRight * x);
    Simulate(0.1f);
    EXPECT_TRUE(Physics::CastRay({{x, 0.1f, -5}, kForward}));
    EXPECT_FALSE(Physics::CastRay({{4 - x, 0.1f, -5}, kForward}));
  }
}

TEST_F(HelpersTest, TouchesPassThroughTheClearHalfOfAMaskedImage) {
  SceneObject& screen = SceneObject::Create("Screen");
  screen.Add<Canvas>();
  Widget& box = AddWidget(screen, "Half", {200, 200});
  box.blocksPointers = true;
  auto texture = std::make_shared<Texture>(8, 8);
  texture->Paint([](Vec2 uv) { return uv.x > 0.5f ? kWhite : kClear; });
  box.Object().Add<Image>().sprite = texture;
  box.Object().Add<AlphaButtonClickMask>();
  SceneObject::Create("Bare").Add<AlphaButtonClickMask>();
  Step(2);
  const Vec2 quarter(box.ScreenRect().width / 4, 0);
  EXPECT_TRUE(Interface::Blocks(box.ScreenRect().Center() + quarter));
  EXPECT_FALSE(Interface::Blocks(box.ScreenRect().Center() - quarter));
  EXPECT_TRUE(TakeLog("need an Image"));
}

TEST_F(HelpersTest, TheHelpStepsThroughThePresetsAndBackToRandom) {
  HowTo& help = SceneObject::Create("Help").Add<HowTo>();
  help.presetCount = 2;
  for (const char* expected : {"Preset 0", "Preset 1", "Random Presets"}) {
    Strike(*this, Key::F);
    EXPECT_EQ(help.presetname, expected);
  }
}

TEST_F(HelpersTest, AnObjectKeepsItsScaleUnderAParentAndLosesItWithoutOne) {
  SceneObject& object = SceneObject::Create("Object").SetLocalScale(Vec3(2));
  TransformExtension::SetParentScaled(object, SceneObject::Create("Parent").SetLocalScale(Vec3(5)));
  EXPECT_TRUE(Near(object.LocalScale(), Vec3(2)));
  TransformExtension::SetParentScaled(object, nullptr);
  EXPECT_TRUE(Near(object.LocalScale(), kOne));
}

}  // namespace
}  // namespace tarvik
