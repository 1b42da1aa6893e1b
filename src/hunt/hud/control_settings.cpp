/*
 * Restores the player's stored choice of button layout or steering mode when a panel is enabled,
 * and applies and saves each new one. On foot, the toggles and the sensitivity slider call the
 * same methods that restore the stored values, so a change by hand takes effect and is saved in
 * one step. The toggles must be collected before a layout is applied, since applying one also sets
 * them.
 */
#include "hunt/hud/control_settings.h"

#include "data/scenes/scene_transaction.h"
#include "hunt/hud/fps_canvas.h"
#include "hunt/hud/game_ui_holder.h"
#include "hunt/player/fps_controller.h"
#include "platform/storage/preferences.h"
#include "platform/ui/controls/button.h"
#include "platform/ui/controls/slider.h"
#include "platform/ui/controls/toggle.h"
#include "platform/vehicle/vehicle_settings.h"
#include "progression/tutorials/in_game_tutorial.h"

namespace tarvik {
namespace {

constexpr const char* kSensitivityKey = "fps_gui_senstivity";

}  // namespace

int ControlSettings::SelectedSettings() const { return Preferences::GetInt(key, 0); }
void ControlSettings::SetSelectedSettings(int num) { Preferences::SetInt(key, num); }

bool ControlSettings::CanShow() {
  // The lesson takes its request off the scene as it starts, and a panel may come after that,
  // with the car's controls.
  const Ref<InGameTutorial> lesson = Find<InGameTutorial>();
  return !SceneTransaction::Instance().Get(SceneTransaction::kTutorial, false) &&
         !(lesson && lesson->IsActive);
}

void ControlSettings::OnEnable() {
  // The key has to be tested first, because applying a valid choice stores it. Once 0 has been
  // applied as the default, the key exists and the panel no longer opens by itself.
  if (!Preferences::HasKey(key) && showOnStart && CanShow()) ShowSettings();
  ApplySettings(SelectedSettings());
}

float FPSGUISettings::Senstivity() { return Preferences::GetFloat(kSensitivityKey, 0.5f); }

void FPSGUISettings::OnCreate() {
  // The buttons need a place even when the stored choice is none of ours.
  Arrange(settings.at(0));
  toggles = Object()
                .GetInChildren<ToggleGroup>(Inactive::Include)
                ->Object()
                .GetAllInChildren<Toggle>(Inactive::Include);
  for (int i = 0; i < std::ssize(toggles); ++i) {
    // A toggle's index is also the index of its layout, so the toggles must lie under their group
    // in the order of `settings`.
    toggles[i]->onValueChanged.Add(this, [this, i](bool on) {
      if (on) ApplySettings(i);
    });
  }
}

void FPSGUISettings::OnEnable() {
  ControlSettings::OnEnable();
  senstivitySlider->SetRange(1, 10);
  // The slider is set before the listener is added, and the direct call below brings the aim up to
  // date. With nothing stored, the position is 0.5 and the aim's sensitivity becomes 0.3 + 0.5 *
  // 1.7 = 1.15.
  senstivitySlider->SetNormalizedValue(Senstivity());
  senstivitySlider->onValueChanged.Add(this, &FPSGUISettings::UpdateSenstivity);
  UpdateSenstivity();
}

// Pairs with the `Add` in `OnEnable`; without it, every reopening would add one more listener.
void FPSGUISettings::OnDisable() { senstivitySlider->onValueChanged.RemoveAll(this); }

void FPSGUISettings::ApplySettings(int num) {
  if (num < 0 || num >= std::ssize(settings)) return;
  for (int i = 0; i < std::ssize(toggles); ++i) toggles[i]->SetOn(i == num);
  SetSelectedSettings(num);

  Arrange(settings[num]);
}

void FPSGUISettings::Arrange(const GUIHolder& layout) {
  const FPSCanvas& hud = Object().Get<FPSCanvas>();
  hud.catchButton->Box().SetPlacement(layout.grab);
  hud.fireButton->Box().SetPlacement(layout.fire);
  hud.zoomButton->Box().SetPlacement(layout.zoom);
  hud.enterButton->Box().SetPlacement(layout.enter);
  Widget::Of(hud.gunInfo.panel).SetPlacement(layout.gunInfo);
}

void FPSGUISettings::UpdateSenstivity() {
  FPSController::AimSenstivity = Lerp(0.3f, 2, senstivitySlider->NormalizedValue());
  Preferences::SetFloat(kSensitivityKey, senstivitySlider->NormalizedValue());
}

void CarGUISettings::ShowSettings() {
  ControlSettings::ShowSettings();
  Find<GameUIHolder>()->SettingsOpen(true);
}

void CarGUISettings::HideSettings() {
  ControlSettings::HideSettings();
  Find<GameUIHolder>()->SettingsOpen(false);
}

void CarGUISettings::ApplySettings(int num) {
  SetSelectedSettings(num);
  if (num < kTilt || num > kWheel) return;
  // Tilt sets only the first flag and the wheel only the second. The buttons have no flag of their
  // own: they are chosen by clearing both.
  VehicleSettings::Instance().steerByTilt = num == kTilt;
  VehicleSettings::Instance().steerByWheel = num == kWheel;
}

}  // namespace tarvik
