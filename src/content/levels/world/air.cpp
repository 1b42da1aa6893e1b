#include "content/levels/world/parts.h"
#include "hunt/environment/day_time_cycle.h"
#include "hunt/environment/level_look.h"
#include "hunt/utility/camera_helpers.h"
#include "platform/audio/audio_source.h"
#include "platform/render/environment.h"
#include "platform/render/particle_system.h"

namespace tarvik {
namespace {

/// Degrees along its arc from the western horizon, where it sets.
constexpr float kMorningSun = 142;
/// Degrees that its arc leans to the south.
constexpr float kArcTilt = 30;
// The daylight at which the sun is on the horizon, and from which it is broad day.
constexpr float kSunset = 0.17f, kBroadDay = 0.52f;

void SetColors(DayTimeCycle& day, const Biome& biome) {
  // Snow gives back far more of the moon.
  const Color moonlight = Color::Hex(0x42568e).Shaded(biome.snows ? 0.72f : 1);
  day.nightDayColor = {{0, moonlight},
                       {0.09f, Color::Hex(0x8a76a8)},
                       {kSunset + 0.03f, Color::Hex(0xf2ac98)},
                       {0.33f, Color::Hex(0xffdcb4)},
                       {kBroadDay, biome.sunlight}};
  day.nightDayFogColor = {{0, Color::Hex(0x17213c)},
                          {0.09f, Color::Hex(0x5c4c78)},
                          {kSunset + 0.02f, Color::Hex(0xe89a70)},
                          {0.32f, Color::Hex(0xf2cfa4)},
                          {kBroadDay, biome.haze}};
  day.fogDensityCurve = {{0, 1.8f}, {kSunset, 1.25f}, {kBroadDay, 1}};
  day.fogScale = biome.fogDensity;
  // The night is dark by its colour. The strength falls as the sun climbs, since a high sun strikes
  // the ground squarely and would burn out snow and straw.
  day.minIntensity = 0.9f;
  day.maxIntensity = 0.5f;
  day.minAmbient = 0.7f;
  day.maxAmbient = 0.65f;
  day.nightReflectionIntensity = 0.8f;
  day.nightEmission = Color::Hex(0xffc060);
}

void AddSnowfall() {
  SceneObject& cloud = SceneObject::Create("Snowfall").SetRotation(Euler(80, 60, 0));
  cloud.Add<FollowCamera>().height = 5;
  ParticleSystem& flakes = cloud.Add<ParticleSystem>();
  flakes.loops = true;
  flakes.rate = 130;
  flakes.burst = 250;
  flakes.maxParticles = 700;
  flakes.spawnBox = {36, 36, 8};
  flakes.lifetime = {4, 6};
  flakes.speed = {1, 1.8f};
  flakes.size = {0.05f, 0.1f};
  flakes.colorOverLife = {
      {0, kWhite.WithAlpha(0)}, {0.15f, kWhite}, {0.85f, kWhite}, {1, kWhite.WithAlpha(0)}};
}

void AddSounds(const Biome& biome) {
  AudioSource& ambience = SceneObject::Create("Ambience").Add<AudioSource>();
  ambience.clip = Sounds::Load(biome.ambience);
  ambience.loop = ambience.playOnEnable = true;
}

}  // namespace

DayTimeCycle& AddAir(const Land& land) {
  const Biome& biome = land.biome;
  Material& sky = *Environment::Current().sky;
  sky.SetColor(Sky::kZenithColor, biome.zenith);
  sky.SetFloat(Sky::kCloudCover, biome.cloudCover);
  SceneObject::Create("Clouds").Add<EnvironmentController>().cloudSpeed = 0.25f;

  SceneObject& sun =
      SceneObject::Create("Sun").SetRotation(Euler(-kArcTilt, 0, 0) * Euler(kMorningSun, 90, 0));
  Light& light = sun.Add<Light>(Light::Kind::Directional);
  DayTimeCycle& day = sun.Add<DayTimeCycle>();
  day.mainLight = light;
  day.dayDuration = land.plan.dayDuration;
  day.nightDuration = land.plan.nightDuration;
  SetColors(day, biome);

  if (biome.snows) AddSnowfall();
  AddSounds(biome);
  return day;
}

}  // namespace tarvik
