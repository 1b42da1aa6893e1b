/*
 * Shows the driver's canvas or the walker's controls, and swaps them as the local player enters or
 * leaves a car. Both start hidden.
 */
#include "vehicles/ui/zq_vehicle_ui.h"

#include "hunt/events/event_manager.h"
#include "hunt/hud/fps_canvas.h"
#include "platform/ui/image.h"

namespace tarvik {

void zq_VehicleUI::OnCreate() {
  carCanvas->SetActive(false);
  fpsControls->Object().SetActive(false);
}

void zq_VehicleUI::OnEnable() {
  EventManager::onLocalEnterCar.Add(this, &zq_VehicleUI::OnEnter);
  EventManager::onLocalExitCar.Add(this, &zq_VehicleUI::OnExit);
}

void zq_VehicleUI::OnDisable() {
  EventManager::onLocalEnterCar.RemoveAll(this);
  EventManager::onLocalExitCar.RemoveAll(this);
}

void zq_VehicleUI::ShowDriving(bool driving) {
  carCanvas->SetActive(driving);
  fpsControls->Object().SetActive(!driving);
}

void zq_VehicleUI::SetHealth(Image& bar, float health) const {
  // Clamped before the colour is picked, so that both tell the same: 1.2 fills the bar to 1 and is
  // good.
  bar.fillAmount = Clamp01(health);
  bar.color = SetColor(bar.fillAmount);
}

}  // namespace tarvik
