/*
 * Runs the day cycle, the underwater look and the drowning timer in simulated time and checks the
 * light, the materials and the events they produce. The fixture puts light and cycle on one sun
 * object, which the water controller also recolours, so the tests cover how the two share it.
 */
#include "platform/render/environment.h"

#include <gmock/gmock.h>

#include "hunt/environment/day_time_cycle.h"
#include "hunt/environment/water.h"
#include "platform/services/analytics.h"
#include "support/analytics_file.h"
#include "support/engine_test.h"

namespace tarvik {
namespace {

struct EnvironmentTest : EngineTest {
  SceneObject& sun = SceneObject::Create("Sun").SetRotation(Euler(90, 0, 0));
  Light& light = sun.Add<Light>(Light::Kind::Directional);
  DayTimeCycle& cycle = sun.Add<DayTimeCycle>();
};

TEST_F(EnvironmentTest, TheSunSetsTheNightPassesFasterAndLampsGlowThroughIt) {
  SceneObject& lamp = SceneObject::Create("Lamp");
  Renderer& glass = lamp.Add<MeshRenderer>();
  lamp.Add<EmitRenderer>();
  Simulate(30);
  EXPECT_NEAR(cycle.Daylight(), 1 / 6.f, 0.01f);
  EXPECT_NEAR(light.intensity, 0.5f, 0.02f);

  ASSERT_TRUE(StepUntil([&] { return cycle.Daylight() == 0; }));
  const Quat dusk = sun.Rotation();
  // Five seconds turn the sun by 30 degrees, which is six degrees a second at night.
  Simulate(5);
  EXPECT_NEAR(Angle(dusk, sun.Rotation()), 30, 0.2f);
  EXPECT_EQ(Environment::Current().ambientIntensity, 0);
  EXPECT_EQ(glass.SharedMaterial()->GetColor(Material::kEmission), kWhite);
  // The lamp glows on a material of its own; the shared default must stay dark, or everything
  // drawn with it would glow.
  EXPECT_EQ(Material::Default()->GetColor(Material::kEmission, kBlack), kBlack);
}

TEST_F(EnvironmentTest, TheUnderwaterLookOutlastsTheDayCycleUntilSurfacing) {
  UnderWaterController& water = SceneObject::Create("Water").Add<UnderWaterController>();
  water.waterTransform = water.Object();
  water.sun = light;
  water.underwaterConfig.sunColor = kBlue;
  SceneObject& head = SceneObject::Create("Head").SetPosition(kUp).Add<UnderWater>().Object();
  // The head starts above the surface and is then moved below it, so the look changes through a
  // crossing.
  head.SetPosition(-kUp);
  Step(5);
  EXPECT_EQ(light.color, kBlue);
  head.SetPosition(kUp);
  Step(5);
  EXPECT_EQ(light.color, kWhite);
}

TEST_F(EnvironmentTest, SurfacingRestartsTheBreathAndDrowningHappensOnce) {
  DrowningController& breath = SceneObject::Create("Breath").Add<DrowningController>();
  int deaths = 0;
  breath.onDrowned.Add([&] { ++deaths; });
  breath.IsUnderWater = true;
  breath.SetOverWater(false);
  Simulate(9);
  breath.SetOverWater(true);
  breath.SetOverWater(false);
  // Without a restart on surfacing, 9 + 9.9 seconds would add up to 18.9 and drown him here.
  Simulate(9.9f);
  EXPECT_EQ(deaths, 0);
  // He stays under long after the breath has run out, yet one death and one event are expected.
  Simulate(15);
  EXPECT_EQ(deaths, 1);
  EXPECT_THAT(SentEvents(), testing::ElementsAre("player_drowned"));
}

}  // namespace
}  // namespace tarvik
