/*
 * Works out all the light for one pass from the stage's lights and the environment. The brightest
 * directional light becomes the sun, and the others become lamps, culled against the view and cut
 * to the nearest few. If sun, camera and environment allow it, the sun also brings a ball in which
 * shadows fall. The queries then test boxes and distances against that finished value.
 */
#include "platform/render/detail/lighting.h"

#include <algorithm>
#include <cmath>

#include "platform/render/camera.h"
#include "platform/render/detail/stage.h"
#include "platform/render/light.h"

namespace tarvik {
namespace {

/// The shadow ball's radius as a part of the shadow distance. The rest puts it ahead of the camera.
constexpr float kShadowRadius = 0.6f;
/// Metres beyond the ball, towards the sun, from which things still cast into it.
constexpr float kCasterReach = 30;

Vec3 LightOf(const Light& light) { return Vec3(Channels(light.color)) * light.intensity; }

bool Touches(const Bounds& box, Vec3 center, float radius) {
  // Clamping the centre into the box gives the box's nearest point. Squared lengths save a root.
  return LengthSquared(center - glm::clamp(center, box.min, box.max)) < radius * radius;
}

Shadow ShadowFor(const View& view, Vec3 toSun, float distance, float strength) {
  // A distance of 50 gives a radius of 30 and a centre 20 ahead of the eye, so the ball reaches
  // from 10 behind it to 50 ahead.
  const float radius = distance * kShadowRadius;
  // The up direction must not run along the view direction, so a nearly vertical sun takes another
  // one.
  const Quat rotation = LookRotation(-toSun, std::abs(toSun.y) > 0.99f ? kForward : kUp);
  // Moving by whole pixels of the map keeps the edges of shadows from crawling.
  const float pixel = 2 * radius / Shadow::kMapSize;
  const Vec3 ahead = view.eye + Horizontal(view.rotation * kForward) * (distance - radius);
  const Vec3 center = rotation * (glm::round(Inverse(rotation) * ahead / pixel) * pixel);

  const float depth = 2 * (radius + kCasterReach);
  View fromSun = View::Box({center, rotation}, {2 * radius, 2 * radius, depth});
  // The eye, layers and reaches of the camera replace those from `Box`, so that its limits hold
  // for casters too.
  fromSun.eye = view.eye;
  fromSun.layers = view.layers;
  fromSun.reach = view.reach;
  return {fromSun, center, radius, depth, strength};
}

Lamp LampOf(const Light& light) {
  const Vec3 position = light.Object().Position();
  // No cosine is as low as -3, so a point light's cone leaves out no direction.
  Lamp lamp{position, light.range, light.Object().Forward(), -3, LightOf(light),
            position, light.range};
  if (light.kind != Light::Kind::Spot) return lamp;
  lamp.edgeCosine = std::cos(Radians(Clamp(light.spotAngle, 1, 179) / 2));
  // For a half angle under 60 degrees, a ball through the tip and the rim is smaller than one
  // round the tip. A 60 degree spot of range 10 gets 10 / (2 * 0.866) = 5.8.
  if (lamp.edgeCosine > 0.5f) {
    lamp.radius = light.range / (2 * lamp.edgeCosine);
    lamp.center += lamp.direction * lamp.radius;
  }
  return lamp;
}

}  // namespace

Lighting Lighting::For(const Camera& camera, const View& view) {
  const Environment& environment = Environment::Current();
  Lighting lighting;
  lighting.ambient = Vec3(Channels(environment.ambientColor)) * environment.ambientIntensity;
  lighting.fogColor = environment.fogColor;
  lighting.fogDensity = camera.drawsFog ? environment.fogDensity : 0;
  lighting.reflection = environment.reflectionIntensity;

  Ref<Light> sun;
  for (const Ref<Light>& light : Stage::Current().lights) {
    if (light->kind == Light::Kind::Directional) {
      if (!sun || light->intensity > sun->intensity) sun = light;
    } else if (light->intensity > 0.01f && light->range > 0) {
      // The range is above zero here, which keeps `1 / lamp.range` finite in `SendPassBlock`.
      const Lamp lamp = LampOf(*light);
      if (view.frustum.Touches(lamp.center, lamp.radius)) lighting.lamps.push_back(lamp);
    }
  }
  std::ranges::stable_sort(lighting.lamps, {},
                           [&](const Lamp& lamp) { return Distance(lamp.position, view.eye); });
  // The arrays of the `Pass` block hold no more than this. After the sort, the farthest lamps are
  // the ones dropped.
  if (lighting.lamps.size() > Lamp::kMaxCount) lighting.lamps.resize(Lamp::kMaxCount);
  if (!sun) return lighting;

  // What light the sun keeps below the horizon comes from the moon, which stands opposite.
  lighting.sunInSky = -sun->Object().Forward();
  lighting.toSun = lighting.sunInSky.y < 0 ? -lighting.sunInSky : lighting.sunInSky;
  // The light fades out at the horizon, where `toSun` flips over, so the jump in direction goes
  // unseen.
  lighting.sunlight = LightOf(*sun) * SmoothStep(0, 0.06f, lighting.toSun.y);
  if (camera.drawsShadows && camera.clear != Camera::Clear::Depth && sun->shadowStrength > 0 &&
      environment.shadowDistance > 0 && Length(lighting.sunlight) > 0.03f) {
    lighting.shadow =
        ShadowFor(view, lighting.toSun, environment.shadowDistance, sun->shadowStrength);
  }
  return lighting;
}

bool Lighting::IsShadowed(const Bounds& box) const {
  return shadow && Touches(box, shadow->center, shadow->radius);
}

bool Lighting::IsShadowed(float distance) const {
  // Dividing by the same part gives back the shadow distance: 30 / 0.6 = 50.
  return shadow && distance < shadow->radius / kShadowRadius;
}

bool Lighting::IsLamplit(const Bounds& box) const {
  return std::ranges::any_of(
      lamps, [&](const Lamp& lamp) { return Touches(box, lamp.center, lamp.radius); });
}

}  // namespace tarvik
