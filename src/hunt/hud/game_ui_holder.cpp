/*
 * Keeps the trunk's gauge up to date on every interface pass and shows or hides the shared panels
 * on request. `OnEnable` finds the trunk's controller and notes the gauge's resting scale, and
 * both the pass and the pulse depend on that. The texts and panels for online play go through two
 * helpers that skip an unset widget, so callers need not know which of them a scene has.
 */
#include "hunt/hud/game_ui_holder.h"

#include "data/scenes/scene_loader.h"
#include "data/ui/popups.h"
#include "hunt/map/gps_navigator.h"
#include "hunt/player/fps_controller.h"
#include "hunt/player/player_controller.h"
#include "platform/scene/scenes.h"
#include "platform/ui/controls/slider.h"
#include "platform/ui/text.h"
#include "vehicles/haulage/car_trunk.h"

namespace tarvik {
namespace {

void Write(Ref<Text> widget, std::string text) {
  if (widget) widget->SetText(std::move(text));
}

void Show(Ref<SceneObject> panel, bool shown = true) {
  if (panel) panel->SetActive(shown);
}

}  // namespace

void GameUIHolder::OnEnable() {
  sliderGraphic = tonnageSlider->fill->GetInChildren<Graphic>(Inactive::Include);
  sliderScale = tonnageSlider->Object().LocalScale();
  trunkController = Find<CarTrunkController>();
}

void GameUIHolder::OnInterfacePass() {
  tonnageSlider->SetValue(trunkController->TotalWeight);
  // The colour is read from the gauge's own fill, so the weight must be set before it.
  if (sliderGraphic)
    sliderGraphic->color = tonnageSliderGradient.Evaluate(tonnageSlider->NormalizedValue());
}

void GameUIHolder::SettingsOpen(bool active) {
  for (const Ref<SceneObject>& object : disableObjects) Show(object, !active);
}

void GameUIHolder::FollowOnMaps(PlayerController& player) {
  for (const Ref<GPSNavigator>& map : {fullMap, miniMap}) {
    // Reads the player's `FPSController` without a test, so he must have one wherever a map is
    // set.
    if (map) map->target = player.Object().Get<FPSController>()->FPSmain;
  }
}

void GameUIHolder::HighlightTonnageGUI() {
  const bool loaded = trunkController->TotalWeight > 0;
  UIPopup::ShowPopup(tonnagePopupTitle, loaded ? tonnagePopupMessage : tonnagePopupEmptyMessage,
                     true, tonnagePopupTime, 0.2f);
  // Two pulses at once would both write the gauge's scale, so a repeated call ends the running one
  // and starts afresh.
  StopAllRoutines();
  // From its resting scale: taken mid-pulse, it would never shrink back.
  StartRoutine(
      HighlightTransform(tonnageSlider->Object(), sliderScale, Vec3(1.3f), tonnagePopupTime));
}

Routine GameUIHolder::HighlightTransform(Ref<SceneObject> object, Vec3 scaleFrom, Vec3 scaleTo,
                                         float time) {
  for (float elapsed = 0; elapsed <= time; elapsed += Time::Delta()) {
    // The factor rises from 0 to 1 and falls back within two seconds. It follows the game's clock
    // and not `elapsed`, so a pulse can begin part of the way up: at 7.5 s `Repeat` gives 1.5 and
    // the factor is 0.5, which takes a scale of 1 to 1.15 on the way to 1.3.
    object->SetLocalScale(Lerp(scaleFrom, scaleTo, 1 - std::abs(Repeat(Time::Now(), 2) - 1)));
    co_await NextFrame();
  }
  // The time can run out in the middle of a pulse, so the resting scale is put back explicitly.
  object->SetLocalScale(scaleFrom);
}

void GameUIHolder::OnRestartButtonPressed() {
  Drumo::SceneLoader::LoadScene(Scenes::ActiveIndex(), true, true);
}

void GameUIHolder::ShowTime(int time) { Write(deathTimerText, std::to_string(time)); }
void GameUIHolder::SetTime(const std::string& time) { Write(timer, time); }
void GameUIHolder::ShowEndUI() { Show(gameEnd); }
void GameUIHolder::UpdateEndUI(int time) { Write(endCountdown, std::to_string(time)); }
void GameUIHolder::ShowDisconnectedUI() { Show(disconneced); }
void GameUIHolder::SetConnecting(bool active) { Show(connecting, active); }

}  // namespace tarvik
