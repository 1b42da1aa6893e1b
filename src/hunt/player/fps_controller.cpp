/*
 * Walking, jumping and sprinting calls go straight to the motor, while aiming gathers in
 * `mouseDirection` and reaches the holder's rotation in the frame update. A pose from `AimHead`
 * takes the place of that gathered look until `Aim` drops it. `OnEnable` has to run first, because
 * it finds the motor that the calls write to.
 */
#include "hunt/player/fps_controller.h"

#include <algorithm>

#include "hunt/player/character_motor.h"
#include "platform/math/random.h"
#include "platform/physics/rigidbody.h"
#include "platform/render/camera.h"

namespace tarvik {

void FPSController::OnEnable() {
  if (!FPSCamera) FPSCamera = Object().GetInChildren<Camera>();
  motor = Object().Get<CharacterMotor>();
  if (const auto body = Object().Get<Rigidbody>()) body->FreezeRotation();
  mouseDirection = {0, 0};
}

void FPSController::Move(Vec3 input) {
  direction = input;
  const float deflection = std::min(Length(input), 1.f);
  const float yaw = (FPSmain ? FPSCamera->Object() : Object()).EulerAngles().y;
  // Squaring gives fine control near the centre: half deflection walks at a quarter of the speed.
  motor->inputMoveDirection = Euler(0, yaw, 0) * Normalized(input) * deflection * deflection;
  // Or a sprint would be fast only along the compass direction in which the body started.
  motor->heading = yaw - Object().EulerAngles().y;
}

void FPSController::Aim(Vec2 delta) {
  aimHeadRot.reset();
  mouseDirection += delta * AimSenstivity;
}

void FPSController::Jump(bool jump) { motor->inputJump = jump; }
void FPSController::Boost(float factor) { motor->boostMults = factor; }

void FPSController::Reset() {
  if (FPSmain) FPSmain->SetLocalRotation(kIdentity);
  lastRotation = kZero;
}

void FPSController::SetGunVisible(bool visible) {
  if (!GunView) return;
  GunView->SetEnabled(visible);
  if (scopeView) scopeView->SetActive(!visible);
}

void FPSController::OnPhysicsStep() {
  // A step of 0.02 seconds takes away 6 percent of the tilt that is left.
  localCameraRotationOffset = Lerp(localCameraRotationOffset, kZero, 3 * Time::Delta());
}

void FPSController::OnFrame() {
  // The boost drifts back towards 1, so a sprint lasts only while `Boost` is called again and
  // again.
  motor->boostMults = Lerp(motor->boostMults, 1, Time::Delta());

  const Quat wanted =
      Advance(Noise ? Vec2{Random().Float(-1, 1), Random().Float(-1, 1)} : Vec2(0, 0));
  SceneObject& holder = FPSmain ? *FPSmain : Object();
  // At 60 frames a second a holder closes half of the remaining angle each frame, and a bare
  // object a third.
  holder.SetLocalRotation(
      aimHeadRot ? *aimHeadRot
                 : Slerp(holder.LocalRotation(), wanted, (FPSmain ? 30 : 20) * Time::Delta()));

  const SceneObject& camera = FPSCamera->Object();
  rotationDif = camera.EulerAngles() - std::exchange(lastRotation, camera.EulerAngles());
  positionDif = camera.LocalPosition() - positionDif;
}

}  // namespace tarvik
