/*
 * Moves three kinds of camera: one trails a rig on the vehicle, one follows behind a target with a
 * lag, and one orbits by the mouse. The rig camera sleeps until SetCarTarget wakes it, and Hold
 * keeps its physics step off while the opening flight moves it. The other two work in the late
 * frame and do nothing without a target.
 */
#include "vehicles/ui/kit_cameras.h"

#include "hunt/player/look_angles.h"
#include "platform/core/log.h"
#include "platform/input/input.h"
#include "platform/physics/physics.h"
#include "platform/physics/rigidbody.h"

namespace tarvik {

void zq_VehicleCamera::OnCreate() {
  instance = this;
  Disable();
}

void zq_VehicleCamera::Disable() {
  // An empty positionTarget also ends the loop of a flight under way. Hold is cleared below in
  // case that flight never reaches its own last line.
  lookAtTarget = positionTarget = nullptr;
  Object().SetActive(false);
  Hold = false;
}

bool zq_VehicleCamera::GetRig(SceneObject& target) {
  const Ref<zq_VehicleCameraRig> rig = target.GetInChildren<zq_VehicleCameraRig>();
  if (!rig) {
    // The former targets stay in place; after Disable they are empty, and the camera stands still.
    Log::Warning("Can't found camera rig references on child's.");
    return false;
  }
  lookAtTarget = rig->LookAtTarget;
  positionTarget = rig->CameraPosition;
  return true;
}

void zq_VehicleCamera::SetCarTarget(SceneObject& target) {
  GetRig(target);
  Object().SetActive(true);
}

void zq_VehicleCamera::SetCarTarget(SceneObject& target, const SceneObject& from) {
  // Set before the camera wakes, so that no physics step can pull it away ahead of the flight.
  Hold = GetRig(target);
  Object().SetActive(true);
  if (!Hold) return;
  CameraTargetDistance = Distance(lookAtTarget->Position(), positionTarget->Position());
  StartRoutine(Transition(from.WorldPose()));
}

Routine zq_VehicleCamera::Transition(Pose start) {
  Object().SetWorldPose(start);
  // Turned once to face the vehicle, so the flight ends in the view that OnPhysicsStep goes on
  // with.
  positionTarget->LookAt(lookAtTarget->Position());
  for (float done = 0; done < 1 && positionTarget;) {
    // Counting before posing lets the last pass reach or overshoot 1: with 0.5 s to fly, frames of
    // 0.15 s give 0.3, 0.6, 0.9 and 1.2.
    done += Time::Delta() / TransitionDuration;
    const float t = TransitionCurve.Evaluate(done);
    Object().SetWorldPose({Lerp(start.position, positionTarget->Position(), t),
                           Slerp(start.rotation, positionTarget->Rotation(), t)});
    co_await NextFrame();
  }
  Hold = false;
}

void zq_VehicleCamera::OnPhysicsStep() {
  if (!lookAtTarget || Hold) return;
  SceneObject& camera = Object();
  if (!Interrup)
    camera.SetPosition(
        Lerp(camera.Position(), positionTarget->Position(), Time::Delta() * smoothing));
  camera.LookAt(lookAtTarget->Position());
  // Judged after the move, for the next step to obey. The camera trails again once it touches
  // nothing, or once the vehicle is as far off as the rig's own distance.
  Interrup = !Physics::Overlap(camera.Position(), 0.5f, LayerMask::All(), Triggers::Skip).empty() &&
             Distance(camera.Position(), lookAtTarget->Position()) < CameraTargetDistance;
}

void zq_JetCamera::OnLateFrame() {
  if (!Target) return;
  const Vec3 own = Object().EulerAngles(), wanted = Target->EulerAngles();
  const float share = rotationDamping * Time::Delta();
  // LerpAngle takes the short way round, from 350 to 10 through 0. Roll is left at 0, so the
  // horizon stays level when the target banks.
  const Quat heading =
      Euler(LerpAngle(own.x, wanted.x, share), LerpAngle(own.y, wanted.y, share), 0);
  Vec3 position = Target->Position() - heading * kForward * distance;
  position.y =
      Lerp(Object().Position().y, Target->Position().y + Vertical, heightDamping * Time::Delta());
  Object().SetPosition(position).LookAt(Target->Position());
}

void zq_CarCamera::OnStart() {
  rotationYAxis = Object().EulerAngles().y;
  // Angles read back in 0..360: a camera tilted up by 10 degrees reads 350, which the pitch's
  // limits would turn into a look straight down.
  rotationXAxis = DeltaAngle(0, Object().EulerAngles().x);
  if (const auto body = Object().Get<Rigidbody>()) body->FreezeRotation();
}

void zq_CarCamera::OnLateFrame() {
  if (!target) return;
  // The swing adds up over frames, in degrees a frame: a mouse value of 0.1 at distance 5 adds 120
  // * 0.1 * 5 * 0.02 = 1.2.
  velocityX += xSpeed * Input::Value(Axis::MouseX) * distance * 0.02f;
  velocityY += ySpeed * Input::Value(Axis::MouseY) * 0.02f;
  rotationYAxis += velocityX;
  rotationXAxis = LookAngles::ClampAngle(rotationXAxis - velocityY, yMinLimit, yMaxLimit);
  distance = Clamp(distance - Input::Value(Axis::Wheel) * 5, distanceMin, distanceMax);
  const Quat rotation = Euler(rotationXAxis, rotationYAxis, 0);
  Object().SetWorldPose({target->Position() - rotation * kForward * distance, rotation});
  // At a smoothTime of 2, a frame of 0.02 s takes off 4 percent, so the orbit glides to rest.
  velocityX = Lerp(velocityX, 0, Time::Delta() * smoothTime);
  velocityY = Lerp(velocityY, 0, Time::Delta() * smoothTime);
}

}  // namespace tarvik
