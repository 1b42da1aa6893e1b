#define EGL_NO_X11
#include <EGL/egl.h>

#include <filesystem>
#include <vector>

#include "platform/core/errors.h"
#include "platform/physics/terrain.h"
#include "platform/render/camera.h"
#include "platform/render/draw_list.h"
#include "platform/render/environment.h"
#include "platform/render/graphics.h"
#include "platform/render/instanced_renderer.h"
#include "platform/render/light.h"
#include "platform/render/mesh_builder.h"
#include "platform/render/particle_system.h"
#include "platform/render/picture.h"
#include "platform/render/terrain_renderer.h"
#include "platform/scene/scenes.h"
#include "support/engine_test.h"

namespace tarvik {
namespace {

constexpr int kWidth = 160, kHeight = 120;

std::shared_ptr<Mesh> BoxMesh(Vec3 size = kOne) {
  MeshBuilder builder;
  builder.Box(kZero, size);
  return builder.Build();
}

Vec3 Rgb(Color color) { return {color.r, color.g, color.b}; }

testing::AssertionResult Shows(Color actual, Color expected) {
  return Near(Rgb(actual), Rgb(expected), 0.03f);
}

/// A camera at the origin that looks along z, into black.
class DrawingTest : public EngineTest {
 public:
  DrawingTest() {
    Screen::Resize(kWidth, kHeight);
    camera->clear = Camera::Clear::Color;
  }

  MeshRenderer& AddBox(Vec3 position, std::shared_ptr<Material> material, Vec3 size = kOne) {
    return SceneObject::Create("Box").SetPosition(position).Add<MeshRenderer>(BoxMesh(size),
                                                                              material);
  }

  Light& AddLight(Light::Kind kind, Vec3 position, Vec3 angles) {
    return SceneObject::Create("Light").SetWorldPose({position, Euler(angles)}).Add<Light>(kind);
  }

  /// The colour on the screen where that point of the world is.
  Color At(Vec3 point) {
    return Graphics::Capture().Sample(Vec2(camera->WorldToScreen(point)) / Screen::Size());
  }

  Ref<Camera> camera = SceneObject::Create("Camera").Add<Camera>();
};

TEST_F(DrawingTest, ThingsAppearWhereTheCameraProjectsThem) {
  camera->Object().SetWorldPose({{3, 1, -2}, Euler(10, 40, 0)});
  const Vec3 upRight = camera->Object().PointToWorld({3, 2, 10});
  AddBox(upRight, Material::Unlit(kRed));
  for (bool orthographic : {false, true}) {
    camera->orthographic = orthographic;
    const Vec3 point = camera->WorldToScreen(upRight);
    EXPECT_GT(point.x, kWidth / 2 + 20);
    EXPECT_GT(point.y, kHeight / 2 + 10);
    EXPECT_TRUE(Shows(At(upRight), kRed));
    EXPECT_TRUE(Shows(Graphics::Capture().Pixel(kWidth / 2, kHeight / 2), kBlack));
    const Ray ray = camera->ScreenPointToRay(point);
    EXPECT_TRUE(Near(ray.At(Distance(ray.origin, upRight)), upRight));
  }
}

TEST_F(DrawingTest, LayersCullDistancesAndDeeperCamerasDecideWhatShows) {
  const Vec3 place(0, 0, 20);
  AddBox(place, Material::Unlit(kRed), Vec3(3)).Object().SetLayer(3);
  AddBox(place * 2.f, Material::Unlit(kGreen), Vec3(6)).Object().SetLayer(4);
  EXPECT_TRUE(Shows(At(place), kRed));
  camera->layerCullDistances[3] = 10;
  EXPECT_TRUE(Shows(At(place), kGreen));

  camera->layerCullDistances[3] = 0;
  camera->layers = {3};
  Camera& over = SceneObject::Create("Over").Add<Camera>();
  over.clear = Camera::Clear::Depth;
  over.layers = {4};
  over.depth = 1;
  EXPECT_TRUE(Shows(At(place), kGreen));
  over.depth = -1;
  EXPECT_TRUE(Shows(At(place), kRed));
}

TEST_F(DrawingTest, SeeThroughThingsBlendFromBackToFrontUnlessTheirQueueSaysOtherwise) {
  const auto pane = [&](float z, Color color) {
    auto material = Material::Transparent(color.WithAlpha(0.5f));
    material->shading = Material::Shading::Unlit;
    AddBox({0, 0, z}, material);
    return material;
  };
  pane(3, kRed);
  const auto far = pane(6, kBlue);
  EXPECT_TRUE(Shows(At(kForward), {0.5f, 0, 0.25f}));
  ++far->renderQueue;
  EXPECT_TRUE(Shows(At(kForward), {0.25f, 0, 0.5f}));
}

TEST_F(DrawingTest, TheSunCastsShadowsAndLampsLightTheirCones) {
  camera->Object().SetWorldPose({{0, 10, -5}, Euler(50, 0, 0)});
  Environment::Current().ambientIntensity = 0;
  AddBox({0, -0.5f, 0}, {}, {400, 1, 400});
  AddBox({-3, 3, 4}, {}, {2, 0.2f, 2});
  Light& sun = AddLight(Light::Kind::Directional, kZero, {45, 90, 0});
  const Vec3 shaded(0, 0, 4), open(4, 0, 4);
  EXPECT_NEAR(At(open).g, 0.707f, 0.03f);
  EXPECT_LT(At(shaded).g, 0.15f);

  sun.SetEnabled(false);
  Light& lamp = AddLight(Light::Kind::Spot, {0, 3, 4}, {90, 0, 0});
  EXPECT_GT(At(shaded).g, 0.6f);
  EXPECT_LT(At(open).g, 0.02f);
  lamp.kind = Light::Kind::Point;
  EXPECT_GT(At(open).g, 0.2f);
}

TEST_F(DrawingTest, ThingsOfEveryShapeAndTurnCastTheirShadowsInOneCall) {
  camera->Object().SetWorldPose({{0, 10, -5}, Euler(50, 0, 0)});
  Environment::Current().ambientIntensity = 0;
  AddBox({0, -0.5f, 0}, {}, {400, 1, 400});
  AddLight(Light::Kind::Directional, kZero, {45, 90, 0});
  // Each casts its shadow three metres along x from under it, as the sun stands at 45 degrees.
  struct Case {
    Vec3 position;
    Vec3 size;
    float turn;
  };
  const Case cases[] = {{{-3, 3, 4}, {2, 0.2f, 2}, 0},
                        {{-1, 3, 9}, {1.5f, 0.3f, 1}, 45},
                        {{-7, 3, 1}, {1, 0.2f, 3}, 90}};
  for (const auto& [position, size, turn] : cases) {
    AddBox(position, {}, size).Object().SetRotation(Euler(0, turn, 0));
  }
  for (const auto& [position, size, turn] : cases) {
    SCOPED_TRACE(position.x);
    EXPECT_LT(At({position.x + 3, 0, position.z}).g, 0.15f);
    EXPECT_NEAR(At({position.x + 3, 0, position.z - 2}).g, 0.707f, 0.03f);
  }
  // One for the ground, one for each of the shapes, and one for all the shadows.
  EXPECT_EQ(Graphics::Stats().drawCalls, 1 + std::ssize(cases) + 1);
}

TEST_F(DrawingTest, FogSwallowsFarThingsAndTheSkyFollowsTheSun) {
  camera->clear = Camera::Clear::Sky;
  Environment& environment = Environment::Current();
  environment.fogDensity = 0.02f;
  environment.sky->SetFloat(Sky::kCloudCover, 0);
  AddBox({0, 0, 200}, Material::Unlit(kRed), Vec3(30));
  EXPECT_TRUE(Shows(At(kForward), environment.fogColor));

  camera->Object().SetRotation(Euler(-70, 0, 0));
  const Vec3 high = camera->Object().Forward();
  Light& sun = AddLight(Light::Kind::Directional, kZero, {30, 0, 0});
  EXPECT_GT(At(high).b, At(high).r + 0.3f);
  sun.Object().SetForward(-high);
  EXPECT_GT(At(high).r, 0.95f);
  sun.Object().SetRotation(Euler(-30, 0, 0));
  EXPECT_LT(At(high).b, 0.3f);

  Scenes::Add({"Next", [] {}});
  Scenes::Load("Next");
  Step();
  EXPECT_EQ(Environment::Current().fogDensity, 0);
}

TEST_F(DrawingTest, CopiesShareACallAndThoseOutOfSightCostNothing) {
  const auto fine = BoxMesh();
  const auto coarse = std::make_shared<Mesh>(*fine);
  coarse->indices.resize(3);
  auto& field = SceneObject::Create("Field").Add<InstancedRenderer>(
      std::vector<InstancedRenderer::Detail>{{fine, 20}, {coarse, 100}}, Material::Unlit());
  for (float z : {-10, 10, 15, 50, 60, 70, 150}) field.Add(Compose({0, 0, z}), kGreen);
  for (float z : {-5, 12, 13}) {
    SceneObject::Create("Crate").SetPosition({2, 0, z}).Add<MeshRenderer>(fine);
  }
  EXPECT_TRUE(Shows(At(kForward), kGreen));
  EXPECT_EQ(Graphics::Stats().drawCalls, 3);
  EXPECT_EQ(Graphics::Stats().triangles, 2 * 12 + 3 + 2 * 12);
}

TEST_F(DrawingTest, AThingTakesItsFarLookBeyondItsDistanceFurtherWhenZoomedAndInShadows) {
  AddLight(Light::Kind::Directional, kZero, {60, 0, 0});
  AddBox({0, -2, 40}, {}, {20, 1, 100});  // ground to take the shadows
  SceneObject& thing = SceneObject::Create("Thing").SetPosition({0, 0, 10});
  MeshRenderer& near = thing.AddChild("Near").Add<MeshRenderer>(BoxMesh(), Material::Unlit(kRed));
  MeshRenderer& far = thing.AddChild("Far").Add<MeshRenderer>(BoxMesh(), Material::Unlit(kBlue));
  near.detail = {thing, 20, false};
  far.detail = {thing, 20, true};
  struct Case {
    float z, fieldOfView;
    Color shown;
  };
  for (const auto& [z, fieldOfView, shown] :
       {Case{10, 60, kRed}, Case{30, 60, kBlue}, Case{30, 15, kRed}, Case{90, 15, kBlue}}) {
    SCOPED_TRACE(z);
    thing.SetPosition({0, 0, z});
    camera->fieldOfView = fieldOfView;
    EXPECT_TRUE(Shows(At(thing.Position()), shown));
  }
  // Near, its shadow is cast by the far look alone.
  thing.SetPosition({0, 0, 10});
  camera->fieldOfView = 60;
  Graphics::DrawNow();
  const int triangles = Graphics::Stats().triangles;
  near.castsShadows = false;
  Graphics::DrawNow();
  EXPECT_EQ(Graphics::Stats().triangles, triangles);
  far.castsShadows = false;
  Graphics::DrawNow();
  EXPECT_EQ(Graphics::Stats().triangles, triangles - 12);
}

TEST_F(DrawingTest, ASkinAsksForItsFarMeshBeyondItsDistance) {
  MeshBuilder builder;
  builder.Box(kZero, kOne);
  builder.NextPart();
  builder.Box(kUp, kOne);
  SceneObject& body = SceneObject::Create("Body").SetPosition({0, 0, 10});
  auto& skin = body.Add<SkinnedRenderer>(builder.Build(), Material::Unlit(kRed));
  skin.SetMaterial(Material::Unlit(kGreen), 1);
  skin.farDistance = 20;
  int asked = 0;
  skin.farMesh = [&](const SkinnedRenderer& near) {
    ++asked;
    return BoxMesh(Vec3(near.MaterialCount()));
  };
  Graphics::DrawNow();
  EXPECT_EQ(Graphics::Stats().drawCalls, 2);
  EXPECT_EQ(asked, 0);
  body.SetPosition({0, 0, 30});
  EXPECT_TRUE(Shows(At({0.9f, 0, 30}), kRed));  // the far box is two metres wide
  EXPECT_EQ(Graphics::Stats().drawCalls, 1);
  EXPECT_EQ(asked, 1);
}

TEST_F(DrawingTest, ASkinFollowsItsBonesOnTheScreenAndWhenBaked) {
  MeshBuilder builder;
  builder.Box(kZero, kOne);
  builder.Bone(1).Box({2, 0, 0}, kOne);
  SceneObject& body = SceneObject::Create("Body").SetPosition({0, 0, 8});
  SceneObject& arm = body.AddChild("Arm", {1, 0, 0});
  auto& skin = body.Add<SkinnedRenderer>(builder.Build(), Material::Unlit(kRed));
  skin.SetBones({body, arm});
  arm.SetLocalRotation(Euler(0, 0, 90));

  EXPECT_TRUE(Shows(At({1, 1, 8}), kRed));
  EXPECT_TRUE(Shows(At({2.2f, 0, 8}), kBlack));
  EXPECT_EQ(Graphics::Stats().drawCalls, 1);
  Mesh baked;
  skin.Bake(baked);
  EXPECT_TRUE(Near(baked.LocalBounds().max, {1.5f, 1.5f, 0.5f}));
}

TEST_F(DrawingTest, SkinsOfOneMeshAndMaterialShareACallEachInItsOwnPose) {
  // Enough bones that the copies' bones run past a row of the texture that carries them.
  constexpr int kArm = SkinnedRenderer::kMaxBones - 1;
  MeshBuilder builder;
  builder.Box(kZero, kOne);
  builder.Bone(kArm).Box({2, 0, 0}, kOne);
  const std::shared_ptr<Mesh> mesh = builder.Build();
  const auto red = Material::Unlit(kRed);
  const auto addSkin = [&](Vec3 position, float armAngle, std::shared_ptr<Material> material) {
    SceneObject& body = SceneObject::Create("Body").SetPosition(position);
    SceneObject& arm = body.AddChild("Arm", {1, 0, 0});
    auto& skin = body.Add<SkinnedRenderer>(mesh, std::move(material));
    std::vector<Ref<SceneObject>> bones(SkinnedRenderer::kMaxBones, body);
    bones[kArm] = arm;
    skin.SetBones(bones);
    arm.SetLocalRotation(Euler(0, 0, armAngle));
  };
  struct Case {
    Vec3 position;
    float armAngle;
  };
  const Case cases[] = {{{-7, 3, 20}, 90},
                        {{-2, 3, 20}, 0},
                        {{3, 3, 20}, -90},
                        {{-7, -3, 20}, 0},
                        {{-2, -3, 20}, 90}};
  for (const auto& [position, armAngle] : cases) addSkin(position, armAngle, red);
  addSkin({3, -3, 20}, -90, Material::Unlit(kGreen));

  const Texture screen = Graphics::Capture();
  const auto at = [&](Vec3 point) {
    return screen.Sample(Vec2(camera->WorldToScreen(point)) / Screen::Size());
  };
  for (const auto& [position, armAngle] : cases) {
    SCOPED_TRACE(armAngle);
    const Vec3 hand = Euler(0, 0, armAngle) * kRight;
    EXPECT_TRUE(Shows(at(position), kRed));
    EXPECT_TRUE(Shows(at(position + kRight + hand), kRed));
    if (armAngle != 0) {
      EXPECT_TRUE(Shows(at(position + 2.f * kRight), kBlack));
    }
  }
  EXPECT_TRUE(Shows(at({3, -3, 20}), kGreen));
  EXPECT_TRUE(Shows(at({5, -3, 20}), kBlack));
  EXPECT_EQ(Graphics::Stats().drawCalls, 2);
}

TEST_F(DrawingTest, TheOverlayClipsKeepsItsOrderAndShowsChangedAndDrawnTextures) {
  auto painted = std::make_shared<Texture>(2, 2, kBlue);
  painted->filter = Texture::Filter::Nearest;
  Camera& mirror = SceneObject::Create("Mirror").Add<Camera>();
  mirror.clear = Camera::Clear::Color;
  mirror.background = kYellow;
  mirror.target = std::make_shared<Texture>(8, 8);
  const Rect whole{0, 0, 1, 1};
  Graphics::OnOverlay().Add([=, target = mirror.target](DrawList& list) {
    list.AddQuad(nullptr, {0, 0, 40, 40}, whole, kRed);
    list.AddQuad(painted, {20, 0, 40, 40}, whole, kWhite);
    list.AddQuad(target, {0, 80, 20, 20}, whole, kWhite);
    list.AddQuad(painted, {100, 80, 20, 20}, whole, kWhite);
    list.PushClip(Rect{50, 0, 30, 10});
    list.AddQuad(nullptr, {0, 0, 160, 120}, whole, kGreen);
    list.PopClip();
  });
  Graphics::DrawNow();
  painted->SetPixel(0, 1, kWhite);

  const Texture screen = Graphics::Capture();
  const std::tuple<int, int, Color> cases[] = {{10, 5, kRed},   {30, 5, kBlue},  {30, 30, kWhite},
                                               {55, 5, kGreen}, {90, 5, kBlack}, {10, 90, kYellow}};
  for (const auto& [x, y, color] : cases)
    EXPECT_TRUE(Shows(screen.Pixel(x, y), color)) << x << "," << y;
  EXPECT_EQ(Graphics::Stats().drawCalls, 4);
}

TEST_F(DrawingTest, FlatThingsInTheWorldNextInDrawingOrderShareACallAndStillCoverInOrder) {
  const auto addFlat = [](Vec3 position, Color color) {
    SceneObject::Create("Tag").SetPosition(position).Add<FlatRenderer>().paint =
        [=](DrawList& list) {
          list.AddQuad(nullptr, {-2, -2, 4, 4}, {0, 0, 1, 1}, color);
        };
  };
  // Each more to the right than the one behind it, so that on the left the nearer ones miss.
  addFlat({-2, 0, 12}, kRed);
  addFlat({0, 0, 9}, kBlue.WithAlpha(0.5f));
  addFlat({1, 0, 6}, kGreen.WithAlpha(0.5f));
  struct Case {
    float x;
    Color shown;
  };
  const auto expect = [&](std::initializer_list<Case> cases, int drawCalls) {
    const Texture screen = Graphics::Capture();
    for (const auto& [x, shown] : cases) {
      const Vec3 point(x, 0, 12);
      EXPECT_TRUE(Shows(screen.Sample(Vec2(camera->WorldToScreen(point)) / Screen::Size()), shown))
          << "at " << x;
    }
    EXPECT_EQ(Graphics::Stats().drawCalls, drawCalls);
  };
  expect({{-3.3f, kRed}, {-2.3f, {0.5f, 0, 0.5f}}, {-1, {0.25f, 0.5f, 0.25f}}}, 1);

  // A pane between two of them keeps its place in the order, and its own call.
  auto pane = Material::Transparent(kWhite.WithAlpha(0.5f));
  pane->shading = Material::Shading::Unlit;
  AddBox({-1, 0, 10.5f}, pane, {0.8f, 4, 0.1f});
  expect({{-2.3f, {0.5f, 0, 0.5f}}, {-1, {0.25f, 0.625f, 0.375f}}}, 3);
}

TEST_F(DrawingTest, APictureIsTakenOnlyWhenDrawnAndFramesItsSubject) {
  int builds = 0;
  const auto picture = PictureOf(
      {"Crate",
       [&](SceneObject& root) {
         ++builds;
         root.AddChild("Far", {40, 5, 0}).Add<MeshRenderer>(BoxMesh(), Material::Unlit(kRed));
       }},
      {.width = 40, .height = 20, .viewAngles = kZero, .margin = 0.1f});
  Graphics::OnOverlay().Add([picture](DrawList& list) {
    list.AddQuad(picture, {0, 0, 40, 20}, {0, 0, 1, 1}, kWhite);
  });
  Step();
  EXPECT_EQ(builds, 0);
  Graphics::DrawNow();
  EXPECT_TRUE(Shows(Graphics::Capture().Pixel(20, 10), kRed));
  EXPECT_EQ(builds, 1);
  EXPECT_EQ(picture->Pixel(20, 2), kRed);
  EXPECT_EQ(picture->Pixel(20, 1).a, 0);
  EXPECT_EQ(picture->Pixel(10, 10).a, 0);
}

// A window makes its own context current while it opens, which fails on a thread that still
// holds the one without a display.
TEST_F(DrawingTest, TheContextWithoutADisplayIsLetGoForAWindowAndTakenBackToDrawAgain) {
  AddBox({0, 0, 5}, Material::Unlit(kRed));
  EXPECT_TRUE(Shows(At({0, 0, 5}), kRed));
  Graphics::ReleaseOffScreen();
  EXPECT_EQ(eglGetCurrentContext(), EGL_NO_CONTEXT);
  Graphics::ReleaseOffScreen();
  EXPECT_TRUE(Shows(At({0, 0, 5}), kRed));
  EXPECT_NE(eglGetCurrentContext(), EGL_NO_CONTEXT);
}

TEST_F(DrawingTest, RoughGroundLosesTrianglesWithDistanceButShowsNoCracks) {
  auto data =
      std::make_shared<TerrainData>(100, 90, 2, std::vector<TerrainTexture>{{"Grass", kGreen}});
  RandomStream random;
  data->Shape([&](Vec2) { return random.Float(0, 1.5f); });
  SceneObject& ground = SceneObject::Create("Ground");
  ground.Add<Terrain>(data);
  ground.Add<TerrainRenderer>().tolerance = 1;
  camera->Object().SetWorldPose({{100, 50, 90}, Euler(90, 0, 0)});
  camera->fieldOfView = 100;
  camera->background = kRed;

  const Texture screen = Graphics::Capture();
  int holes = 0;
  for (int y = 0; y < kHeight; ++y) {
    for (int x = 0; x < kWidth; ++x) holes += screen.Pixel(x, y).r > 0.5f;
  }
  EXPECT_EQ(holes, 0);
  EXPECT_LT(Graphics::Stats().triangles, 100 * 90);
}

TEST_F(DrawingTest, WhatARiseHidesFromTheCameraIsLeftOut) {
  // A ridge 5 m high across the view, 30 m ahead.
  auto data =
      std::make_shared<TerrainData>(100, 100, 1, std::vector<TerrainTexture>{{"Grass", kGreen}});
  data->Shape([](Vec2 place) { return std::max(0.f, 5 - std::abs(place.y - 30)); });
  SceneObject& ground = SceneObject::Create("Ground").SetPosition({-50, 0, 0});
  ground.Add<Terrain>(data);
  ground.Add<TerrainRenderer>();
  camera->Object().SetWorldPose({{0, 1.7f, 2}, kIdentity});

  MeshRenderer& behind = AddBox({0, 0.5f, 60}, Material::Unlit(kRed));
  MeshRenderer& tall = AddBox({-5, 6, 60}, Material::Unlit(kBlue), {1, 12, 1});
  MeshRenderer& before = AddBox({5, 0.5f, 20}, Material::Unlit(kRed));
  const auto drawnOf = [](Renderer& renderer) {
    Graphics::DrawNow();
    const int with = Graphics::Stats().triangles;
    renderer.SetEnabled(false);
    Graphics::DrawNow();
    renderer.SetEnabled(true);
    return with - Graphics::Stats().triangles;
  };
  EXPECT_EQ(drawnOf(behind), 0);
  EXPECT_EQ(drawnOf(tall), 12);
  EXPECT_EQ(drawnOf(before), 12);
  // Five lines of sight cannot speak for all of a wall this long.
  MeshRenderer& wall = AddBox({0, 0.5f, 60}, Material::Unlit(kRed), {80, 1, 1});
  EXPECT_EQ(drawnOf(wall), 12);
  wall.Object().Destroy();
  EXPECT_TRUE(Shows(At({-5, 11.5f, 60}), kBlue));

  // Copies go by the part of the ground that they stand on.
  auto& field = SceneObject::Create("Field").Add<InstancedRenderer>(
      std::vector<InstancedRenderer::Detail>{{BoxMesh()}}, Material::Unlit(kRed));
  for (float x : {-10, 0, 10}) field.Add(Compose({x, 0.5f, 70}));
  field.Add(Compose({0, 0.5f, 10}));
  EXPECT_EQ(drawnOf(field), 12);
  // It still counts as in view, and its shadow may show beyond the ridge.
  Step();
  EXPECT_TRUE(behind.IsVisible());

  camera->Object().SetPosition({0, 7, 28});
  EXPECT_EQ(drawnOf(behind), 12);
  // Under the ground, or beyond its edge, nothing hides.
  camera->Object().SetPosition({0, 1, 30});
  EXPECT_EQ(drawnOf(behind), 12);
  ground.SetPosition({-50, 0, 100});
  camera->Object().SetPosition({0, 1.7f, 2});
  EXPECT_EQ(drawnOf(behind), 12);
}

TEST_F(DrawingTest, ParticlesBurstShowAndDie) {
  auto& sparks = SceneObject::Create("Sparks").SetPosition({0, 0, 5}).Add<ParticleSystem>();
  sparks.burst = 10;
  sparks.duration = 0.1f;
  sparks.size = {1};
  sparks.additive = true;
  sparks.color = kRed;
  Step(3);
  EXPECT_EQ(sparks.Count(), 10);
  EXPECT_TRUE(Shows(At(kForward), kRed));
  Simulate(1.1f);
  EXPECT_EQ(sparks.Count(), 0);
  EXPECT_FALSE(sparks.IsPlaying());
}

TEST_F(DrawingTest, VisibilityIsReportedInFramesThatAreNotDrawn) {
  struct Watcher : Component {
    std::string heard;
    void OnBecameVisible() override { heard += "+"; }
    void OnBecameInvisible() override { heard += "-"; }
  };
  MeshRenderer& box = AddBox({0, 0, 5}, {});
  const Watcher& watcher = box.Object().Add<Watcher>();
  for (float z : {5, 6, -5, 5}) {
    box.Object().SetPosition({0, 0, z});
    Step();
  }
  box.SetEnabled(false);
  EXPECT_EQ(watcher.heard, "+-+-");
  EXPECT_EQ(Graphics::Stats().drawCalls, 0);
}

TEST_F(DrawingTest, OnTheProcessorAFrameOnTheWindowIsShownWholeAsTheNextBegins) {
  AddBox({0, 0, 5}, {});
  Graphics::DrawNow();     // The context without a display stays current for the window's frames.
  std::vector<int> shown;  // the draw calls of each frame that goes to the window
  Graphics::AttachWindow([&] { shown.push_back(Graphics::Stats().drawCalls); });
  engine->RunFrame(kFrame, true);
  const size_t shownAfterOne = shown.size();
  AddBox({1, 0, 5}, {});
  for (int frame = 0; frame < 2; ++frame) engine->RunFrame(kFrame, true);
  Graphics::DetachWindow();
  EXPECT_EQ(shownAfterOne, 0u);
  EXPECT_EQ(shown, (std::vector{1, 2}));
}

TEST_F(DrawingTest, ScreenshotsAreSavedOrTheirFailureIsTold) {
  const std::string path = dataFolder.Path() + "/shot.png";
  Graphics::RequestScreenshot(path);
  Graphics::RequestScreenshot(dataFolder.Path() + "/missing/shot.png");
  Step();
  EXPECT_GT(std::filesystem::file_size(path), 100u);
  EXPECT_TRUE(TakeLog("missing/shot.png"));
}

}  // namespace
}  // namespace tarvik
