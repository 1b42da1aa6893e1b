/*
 * Handles what water does to the player and to the look of the level. UnderWater notices when its
 * object crosses the surface and tells UnderWaterController, which swaps the light and announces
 * the change. DrowningController runs its own clock from the flags it is given. The looks are
 * written in the late frame, over what the day cycle has set.
 */
#include "hunt/environment/water.h"

#include "hunt/events/event_manager.h"
#include "platform/render/environment.h"
#include "platform/render/light.h"
#include "platform/render/renderer.h"
#include "platform/services/analytics.h"
#include "platform/ui/image.h"
#include "progression/analytics/analytics_event.h"

namespace tarvik {

void DrowningController::OnCreate() {
  if (drownUI && !IsDrowning) drownUI->SetActive(false);
}

void DrowningController::SetOverWater(bool value) {
  IsOverWater = value;
  // IsUnderWater must be up to date before this call, since drowning needs both a body of water
  // and a head below the surface. Each call that finds him drowning restarts the clock.
  SetDrowning(!IsOverWater && IsUnderWater);
}

void DrowningController::SetDrowning(bool value) {
  IsDrowning = value;
  if (value) timer = 0;
  if (drownUI) drownUI->SetActive(value);
}

void DrowningController::OnDrowned() {
  // Stops the clock before the event, so that a handler which starts it again is not undone.
  SetDrowning(false);
  onDrowned.Raise();
  Analytics::Send(AnalyticsEvent::PLAYER_DROWN);
}

void DrowningController::OnFrame() {
  if (!IsDrowning) return;
  if (timer > drownSeconds) {
    OnDrowned();
  } else if (drownIndicator) {
    // Stays within 1, as a longer time takes the branch above. After 4 of 10 seconds it is 0.4, or
    // 0.6 on an inverse indicator.
    const float bias = timer / drownSeconds;
    drownIndicator->fillAmount = inverse ? 1 - bias : bias;
    drownIndicator->color = indicatorGradient.Evaluate(bias);
  }
  timer += Time::Delta();
}

void UnderWaterController::OnCreate() {
  // The scene's own values replace whatever was set in defaultConfig, so that surfacing can
  // restore them.
  defaultConfig.reflectionIntensity = Environment::Current().reflectionIntensity;
  if (!sun) return;
  defaultConfig.sunColor = sun->color;
  defaultConfig.sunIntencity = sun->intensity;
}

void UnderWaterController::OnEnable() {
  EventManager::onLocalPlayerSpawn.Add(this, &UnderWaterController::OnLocalPlayerSpawn);
}

void UnderWaterController::OnDisable() { EventManager::onLocalPlayerSpawn.RemoveAll(this); }

void UnderWaterController::SetUnderwater(bool value) {
  underwater = value;
  ApplyGraphicConfig(value ? underwaterConfig : defaultConfig);
  onUnderwaterChanged.Raise(value);
}

// The day cycle writes the sun every frame, which would undo the look at once.
void UnderWaterController::OnLateFrame() {
  if (underwater) ApplyGraphicConfig(underwaterConfig);
}

void UnderWaterController::ApplyGraphicConfig(const GraphicConfig& config) {
  Environment::Current().reflectionIntensity = config.reflectionIntensity;
  if (!sun) return;
  sun->color = config.sunColor;
  sun->intensity = config.sunIntencity;
}

void Murk::OnLateFrame() {
  Environment& air = Environment::Current();
  // Scaled by the ambient light, so the water darkens at night along with the level.
  air.fogColor = color * air.ambientColor.Shaded(air.ambientIntensity);
  air.fogDensity = density;
}

void UnderWater::OnEnable() {
  controller = Find<UnderWaterController>();
  if (!controller) return;
  waterLevel = controller->waterTransform->Position().y;
  // Only notes the side it starts on; the controller hears of crossings alone.
  isUnderWater = IsBelow();
}

void UnderWater::OnPhysicsStep() {
  if (!controller || IsBelow() == isUnderWater) return;
  isUnderWater = !isUnderWater;
  controller->SetUnderwater(isUnderWater);
}

Material& WaterScript::waterMat() const {
  return *Object().Get<Renderer>()->OwnMaterial(materialIndex);
}

void WaterScript::OnLateFrame() {
  constexpr float kReach = 15;
  // A triangle wave: at speed 3 the offset climbs from 0 to 15 in five seconds and falls back in
  // the next five. At 2 seconds it is 6, and at 7 seconds 9.
  const float offset = kReach - std::abs(Repeat(Time::Now() * speed, 2 * kReach) - kReach);
  waterMat().SetTextureOffset(texture, Vec2(offset));
}

}  // namespace tarvik
