/*
 * Puts rays, sphere casts and overlaps to the physics world, asks the terrain for heights, normals
 * and texture weights, and compares the answers with known geometry. Most tests query right after
 * placing their shapes, without a step, so a query has to see new and moved objects at once.
 * NameHit reduces a ray to the name of what it hits. Unless told otherwise, casts pass over
 * triggers while Overlap returns them.
 */
#include <gmock/gmock.h>

#include "platform/math/random.h"
#include "platform/render/mesh.h"
#include "support/physics_test.h"

namespace tarvik {
namespace {

using Queries = EngineTest;

std::string NameHit(Vec3 origin, Vec3 direction, LayerMask layers = LayerMask::All(),
                    Triggers triggers = Triggers::Skip) {
  const auto hit = Physics::CastRay({origin, direction}, kInfinity, layers, triggers);
  return hit ? hit->collider->Object().name : "nothing";
}

TEST_F(Queries, RaysMeetEachShapeAtItsScaledSurfaceFarFromTheOrigin) {
  auto wedge = std::make_shared<Mesh>();
  wedge->vertices = {{{-1, -1, -1}}, {{0, 1, -1}}, {{1, -1, -1}}, {{0, 0, 1}}};
  wedge->indices = {0, 1, 2, 0, 3, 1, 1, 3, 2, 2, 3, 0};
  // Each near face lies 1 before the object's centre, which the scale doubles, so a ray from z = 0
  // meets it at 800 - 2 = 798. The box gets there by its offset of -0.5 and its half size of 0.5.
  const std::vector<std::function<void(SceneObject&)>> shapes = {
      [](SceneObject& o) { o.Add<BoxCollider>(Vec3(1, 1, 1), Vec3(0, 0, -0.5f)); },
      [](SceneObject& o) { o.Add<SphereCollider>(1); },
      [](SceneObject& o) { o.Add<CapsuleCollider>(0.2f, 2, kZero, CapsuleAxis::Z); },
      [&](SceneObject& o) { o.Add<MeshCollider>(wedge); },
      [&](SceneObject& o) { o.Add<MeshCollider>(wedge, true); }};
  float x = 900;
  for (const auto& addShape : shapes) {
    addShape(CreateAt("Shape", {x += 10, 5, 800}).SetLocalScale(kOne * 2.f));
    const Ray ray{{x, 5, 0}, kForward};
    const auto hit = Physics::CastRay(ray);
    ASSERT_TRUE(hit) << x;
    EXPECT_NEAR(hit->distance, 798, 0.012f) << x;
    EXPECT_TRUE(Near(hit->normal, -kForward, 0.01f)) << x;
    EXPECT_FALSE(Physics::CastRay(ray, 797.9f)) << x;
  }
}

TEST_F(Queries, RaysAgreeWithTheTerrainsSamples) {
  const Terrain& terrain = AddTerrain(Hills);
  ASSERT_EQ(Terrain::Active().Get(), &terrain);
  for (int i = 0; i < 300; ++i) {
    const Vec3 origin(Random().Float(-100, 100), 12, Random().Float(-100, 100));
    // Odd rounds look straight down, even ones at a slant of up to 3 along for 1 down. The
    // direction need not have unit length.
    const Vec3 direction = i % 2 ? -kUp : Horizontal(Random().OnSphere()) * 3.f - kUp;
    const auto hit = Physics::CastRay({origin, direction});
    ASSERT_TRUE(hit) << i;
    EXPECT_NEAR(hit->point.y, terrain.HeightAt(hit->point), 2e-3f);
    EXPECT_TRUE(Near(hit->normal, terrain.NormalAt(hit->point), 0.01f));
  }
}

TEST_F(Queries, TerrainWeightsBlendBetweenPointsAndHoldBeyondTheEdge) {
  auto data = std::make_shared<TerrainData>(
      2, 2, 10, std::vector<TerrainTexture>{{"Grass", kGreen}, {"Clay", kRed}});
  // Point (0, 0) becomes 0.8 clay and so 0.2 grass, while its neighbours stay pure grass. Halfway,
  // at x = 105, grass is (0.2 + 1) / 2 = 0.6.
  data->Paint(0, 0, 1, 0.8f);
  const Terrain& terrain = CreateAt("Ground", {100, 0, 100}).Add<Terrain>(data);
  const auto mix = [](float grass) {
    return testing::ElementsAre(testing::FloatNear(grass, 1e-5f),
                                testing::FloatNear(1 - grass, 1e-5f));
  };
  EXPECT_THAT(terrain.WeightsAt({105, 0, 100}), mix(0.6f));
  // Far more than an integer index can hold, so the position has to be clamped before it is
  // converted.
  EXPECT_THAT(terrain.WeightsAt({-1e30f, 0, 0}), mix(0.2f));
  EXPECT_THAT(terrain.WeightsAt({1e30f, 0, 1e30f}), mix(1));
  EXPECT_FLOAT_EQ(data->ColorAt(0, 0).r, 0.8f);
}

TEST_F(Queries, AHeadIsNotALegAndFollowsItsBone) {
  constexpr int kZones = 5;
  Physics::SetIntangibleLayers({kZones});
  SceneObject& deer = CreateAt("Deer", {0, 0, 10});
  deer.Add<Rigidbody>().SetKinematic();
  SceneObject& neck = deer.AddChild("Neck", {0, 2, 0}).SetLayer(kZones);
  neck.AddChild("Head", {0, 2, 0}).Add<SphereCollider>(0.3f);
  deer.AddChild("Leg").SetLayer(kZones).Add<CapsuleCollider>(0.1f, 1);
  Step(5);
  EXPECT_EQ(NameHit({0, 4, 0}, kForward), "Head");
  EXPECT_EQ(NameHit(kZero, kForward), "Leg");
  EXPECT_EQ(NameHit(kZero, kForward, {0}), "nothing");

  // Swings the head from 2 above the neck to 2 beside it, and the move then takes it to x = 32, y
  // = 2. No step follows, so the rays below must see the new pose by themselves.
  neck.Rotate({0, 0, -90});
  deer.Move({30, 0, 0});
  EXPECT_EQ(NameHit({30, 4, 0}, kForward), "nothing");
  EXPECT_EQ(NameHit({32, 2, 0}, kForward), "Head");
  EXPECT_EQ(Physics::Overlap({32, 2, 10}, 0.1f).at(0)->Body(), deer.Get<Rigidbody>());
  deer.SetActive(false);
  EXPECT_EQ(NameHit({32, 2, 0}, kForward), "nothing");
}

TEST_F(Queries, CastsPassOverTriggersAndWhatTheyStartIn) {
  AddFloor();
  CreateAt("Walker", {0, 5, 0}).Add<CapsuleCollider>();
  CreateAt("Zone", {0, 2, 0}).Add<BoxCollider>().SetTrigger();
  EXPECT_EQ(NameHit({0, 5, 0}, -kUp), "Floor");
  EXPECT_EQ(NameHit({0, 5, 0}, -kUp, LayerMask::All(), Triggers::Include), "Zone");
  EXPECT_EQ(NameHit({0, 5, 0}, kZero), "nothing");

  // Starts overlapping the floor, which is passed over. The sphere's centre halts 0.5 below the
  // capsule's lower end at 4, so it travels 3.5 - 0.1 = 3.4.
  const auto hit = Physics::CastSphere({{0, 0.1f, 0}, kUp}, 0.5f, 10);
  ASSERT_TRUE(hit);
  EXPECT_EQ(hit->collider->Object().name, "Walker");
  EXPECT_NEAR(hit->distance, 3.4f, 1e-3f);
}

TEST_F(Queries, ALayerThatMeetsNoneIsFoundByTheQueriesThatAskForIt) {
  constexpr int kLeaves = 7;
  Physics::SetLayersMeet(kLeaves, LayerMask::All(), false);
  CreateAt("Leaves", {0, 0, 5}).SetLayer(kLeaves).Add<SphereCollider>(1);
  CreateAt("Rock", {0, 0, 10}).Add<SphereCollider>(1);
  for (const bool meetsRocks : {false, true}) {
    // Whether layers meet must not matter to a query, which goes by its own mask in both rounds.
    Physics::SetLayersMeet(kLeaves, {0}, meetsRocks);
    EXPECT_EQ(NameHit(kZero, kForward), "Leaves") << meetsRocks;
    EXPECT_EQ(NameHit(kZero, kForward, ~LayerMask{kLeaves}), "Rock") << meetsRocks;
    EXPECT_EQ(Physics::Overlap({0, 0, 5}, 0.5f, {kLeaves}).size(), 1u) << meetsRocks;
    EXPECT_TRUE(Physics::Overlap({0, 0, 5}, 0.5f, {0}).empty()) << meetsRocks;
  }
}

TEST_F(Queries, OverlapsGoByShapeNotByBounds) {
  const Ref<Collider> box = CreateAt("Box", {2.4f, 0, 0}).Add<BoxCollider>().SetTrigger();
  const Ref<Collider> ball = CreateAt("Ball", kZero).Add<SphereCollider>();
  // Its bounds begin at 1.4 on both axes, 1.98 from the origin and thus within 2, but the ball's
  // surface is 2.69 - 0.5 = 2.19 away.
  CreateAt("Corner", {1.9f, 1.9f, 0}).Add<SphereCollider>();
  EXPECT_EQ(Physics::Overlap(kZero, 2), (std::vector{box, ball}));
  EXPECT_EQ(Physics::Overlap(kZero, 2, LayerMask::All(), Triggers::Skip), std::vector{ball});
}

}  // namespace
}  // namespace tarvik
