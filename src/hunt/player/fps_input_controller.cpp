/*
 * Passes stick, drag and mouse input on to the first-person controller as walking and aiming, and
 * starts a sprint after a long enough run straight ahead. Disabling it halts the walk and hides
 * the input from the stick.
 */
#include "hunt/player/fps_input_controller.h"

#include "hunt/controls/virtual_joistick.h"
#include "hunt/game_controller.h"
#include "hunt/hud/fps_canvas.h"
#include "hunt/player/fps_controller.h"
#include "hunt/weapons/gun_handdle.h"
#include "platform/ui/controls/control.h"

namespace tarvik {

void FPSInputController::OnEnable() {
  gunHanddle = Object().Get<GunHanddle>();
  FPSmotor = Object().Get<FPSController>();
  const Ref<GameController> game = Find<GameController>();
  // `OnDisable` switches the stick off, so the search includes inactive ones.
  if (game && game->fpsCanvas)
    joistick = game->fpsCanvas->Object().GetInChildren<VirtualJoistick>(Inactive::Include);
  if (joistick) joistick->SetEnabled(true);
}

void FPSInputController::OnDisable() {
  if (FPSmotor->motor) {
    // The motor would otherwise go on walking in the last direction it was given.
    FPSmotor->Move(kZero);
    FPSmotor->Boost(1);
  }
  timer = 0;
  if (joistick) joistick->SetEnabled(false);
}

void FPSInputController::OnMove(Vec3 direction) {
  if (!IsActiveAndEnabled()) return;
  // A flat stick reports ahead in y: (0.2, 0.9, 0) becomes (0.2, 0, 0.9).
  if (direction.z == 0) std::swap(direction.y, direction.z);
  FPSmotor->Move(direction);
  const bool straightAhead = std::abs(direction.x) < 0.5f && direction.z > 0.5f;
  timer = straightAhead ? timer + Time::Delta() : 0;
  // Repeated on each call, since the controller lets the boost fade.
  if (timer > timeToAutosprint) FPSmotor->Boost(kSprintFactor);
}

void FPSInputController::AimBy(Vec2 pixels) {
  // At a zoom factor of 4 the same drag turns the view a quarter as far.
  if (IsActiveAndEnabled())
    FPSmotor->Aim(pixels * TouchSensMult / gunHanddle->CurrentZoomFactor() * zoomFactorSensMult);
}

void FPSInputController::OnDrag(const PointerEvent& pointer) { AimBy(pointer.delta); }

void FPSInputController::OnMouseLook(Vec2 motion) {
  if (!IsActiveAndEnabled()) return;
  AimBy(motion);
  // A mouse is flung far past the limit, and must not have to be dragged all the way back.
  FPSmotor->mouseDirection.y =
      Clamp(FPSmotor->mouseDirection.y, FPSmotor->minimumY, FPSmotor->maximumY);
}

void FPSInputController::UpdateAimPosition() {
  FPSmotor->Aim(touchAim.OnDragDirection(true) * Vec2(1, -1) * TouchSensMult);
}

}  // namespace tarvik
