/*
 * Drives the level's light from the angle of the sun. Each frame DayTimeCycle derives the daylight
 * from where its object points, sets the sun, air and materials by it, and only then turns the
 * object on, so one frame shows a single time of day. NightLight reads the same daylight to fade
 * lamps the other way.
 */
#include "hunt/environment/day_time_cycle.h"

#include "platform/input/input.h"
#include "platform/render/environment.h"

namespace tarvik {

void DayTimeCycle::OnStart() {
  mainLight = Object().Get<Light>();
  skyMat = Environment::Current().sky;
  for (const EmitRenderer& lamp : FindAll<EmitRenderer>()) emitMaterials.push_back(lamp.material());
}

void DayTimeCycle::OnFrame() {
  const float daylight = Daylight();
  // With the default range from -0.2, a height of 0.4 is halfway to 1 and gives an intensity of
  // 1.5.
  mainLight->intensity = Lerp(minIntensity, maxIntensity, InverseLerp(minPoint, 1, SunHeight()));
  mainLight->color = nightDayColor.Evaluate(daylight);
  BlendAir(daylight);
  BlendMaterials(daylight);
  Turn(daylight);
}

void DayTimeCycle::BlendAir(float daylight) {
  Environment& air = Environment::Current();
  air.ambientIntensity = Lerp(minAmbient, maxAmbient, daylight);
  // Takes the colour just given to the sun, so OnFrame must set that first.
  air.ambientColor = mainLight->color;
  air.fogColor = nightDayFogColor.Evaluate(daylight);
  air.fogDensity = fogDensityCurve.Evaluate(daylight) * fogScale;
  air.reflectionIntensity = Lerp(nightReflectionIntensity, dayReflectionIntensity, daylight);
}

void DayTimeCycle::BlendMaterials(float daylight) {
  if (waterRenderer)
    waterRenderer->SharedMaterial()->SetColor(colorName, Lerp(nightColor, dayColor, daylight));
  skyMat->SetFloat(Sky::kAtmosphereThickness,
                   Lerp(nightAtmosphereThickness, dayAtmosphereThickness, daylight));
  for (const auto& material : emitMaterials) {
    material->SetColor(Material::kEmission, Lerp(nightEmission, dayEmission, daylight));
  }
  for (const auto& material : projectorMaterials) {
    material->SetColor(Material::kColor, Lerp(nightProjectorColor, dayProjectorColor, daylight));
  }
}

void DayTimeCycle::Turn(float daylight) {
  // By default the sun turns 3 degrees a second by day and 6 by night. Day lasts while the
  // daylight is above 0, which includes a sun slightly below the horizon.
  float speed = -180 / (daylight > 0 ? dayDuration : nightDuration) * skySpeed;
  if (!Input::IsTyping()) {
    if (Input::IsHeld(Key::Q)) speed *= 0.2f;
    if (Input::IsHeld(Key::E)) speed *= 5;
  }
  Object().Rotate({speed * Time::Delta(), 0, 0});
}

void NightLight::OnFrame() {
  // Full up to a daylight of 0.05, half at 0.175 and out from 0.3.
  if (day)
    Object().Get<Light>()->intensity = intensity * (1 - SmoothStep(0.05f, 0.3f, day->Daylight()));
}

std::shared_ptr<Material> EmitRenderer::material() const {
  Renderer& renderer = Object().Get<Renderer>();
  return useSharedMaterial ? renderer.SharedMaterial(materialIndex)
                           : renderer.OwnMaterial(materialIndex);
}

}  // namespace tarvik
