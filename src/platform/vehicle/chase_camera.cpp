/*
 * Places the camera's object after the car has moved, either behind it or at its bonnet.
 * `OnLateFrame` updates the pace, lets the swivel return and then sets the pose for the current
 * view. Smoothing goes through `Ease`, which jumps straight to the goal while `fresh` is set, as
 * after a new car or view.
 */
#include "platform/vehicle/chase_camera.h"

#include "platform/physics/terrain.h"
#include "platform/render/camera.h"
#include "platform/vehicle/car_controller.h"
#include "platform/vehicle/trailer.h"

namespace tarvik {
namespace {

constexpr int kViewCount = 2;
constexpr float kSlopeShare = 0.6f;    // of the car's pitch that the camera takes on
constexpr float kAboveGround = 0.9f;   // metres
constexpr float kSwivelPause = 1.5f;   // seconds before the view starts to come back
constexpr float kTrailerBack = 1.75f;  // metres further back for each metre of drawbar
constexpr float kTrailerUp = 0.4f;     // and further up

}  // namespace

void ChaseCamera::SetCar(Ref<CarController> newCar) {
  car = newCar;
  terrain = Terrain::Active();
  const Ref<Trailer> trailer = car ? car->Object().GetInChildren<Trailer>() : nullptr;
  towedLength = trailer ? trailer->Drawbar() : 0;
  swivel = 0;
  fresh = true;
}

void ChaseCamera::ChangeCamera() {
  // The count is public, so a value outside the views also goes back to the first.
  if (++switchCount >= kViewCount || switchCount < 0) switchCount = 0;
  view = static_cast<View>(switchCount);
  fresh = true;
}

void ChaseCamera::Swivel(float degrees) {
  // Wrapped to half a turn either way: 170 and 20 more become -170, so the view returns by the
  // shorter way.
  swivel = DeltaAngle(0, swivel + degrees);
  swivelledAt = Time::Now();
}

float ChaseCamera::Ease(float rate) const {
  // The exponential makes the pace of easing independent of the frame rate. A rate of 4 over 0.1
  // seconds covers about a third of the way.
  return fresh ? 1 : 1 - std::exp(-rate * Time::Delta());
}

void ChaseCamera::OnLateFrame() {
  if (!car) return;
  SceneObject& target = car->Object();
  const ChaseCameraSettings& framing = target.GetOrAdd<ChaseCameraSettings>();
  pace = Lerp(pace, Clamp01(std::abs(car->ForwardSpeed()) / car->handling.topSpeed), Ease(2));
  // At pace 0 the share is 0 as well, so a standing car leaves the view turned.
  if (Time::Now() > swivelledAt + kSwivelPause) swivel = Lerp(swivel, 0, Ease(8 * pace));

  if (view == View::Chase) {
    Chase(framing);
  } else {
    const Quat rotation = LookRotation(target.Forward()) * Euler(0, swivel, 0);
    Object().SetWorldPose(
        {target.PointToWorld(framing.bonnet), Slerp(Object().Rotation(), rotation, Ease(14))});
  }
  if (const Ref<Camera> camera = Object().GetInChildren<Camera>()) {
    camera->fieldOfView = fieldOfView + speedWidening * pace;
  }
  fresh = false;
}

void ChaseCamera::Chase(const ChaseCameraSettings& framing) {
  const Vec3 position = car->Object().Position();
  const Vec3 angles = EulerAngles(LookRotation(car->Object().Forward()));
  yaw = LerpAngle(yaw, angles.y, Ease(4));
  pitch = Lerp(pitch, Clamp(DeltaAngle(0, angles.x), -35, 35) * kSlopeShare, Ease(2));
  level = Clamp(Lerp(level, position.y, Ease(8)), position.y - 1, position.y + 1);

  const Vec3 aim(position.x, level + framing.aimHeight, position.z);
  const Vec3 arm(0, framing.height - framing.aimHeight + towedLength * kTrailerUp,
                 -framing.distance - towedLength * kTrailerBack);
  Vec3 eye = aim + Euler(0, yaw, 0) * Euler(pitch, 0, 0) * Euler(0, swivel, 0) * arm;
  if (terrain) {
    const auto depthOf = [&](Vec3 point) {
      return terrain->HeightAt(point) + kAboveGround - point.y;
    };
    // Raising the eye lifts the middle of the line of sight by only half as much, hence the
    // doubling: 1 metre short there needs 2 at the eye.
    const float needed = std::max({0.f, depthOf(eye), 2 * depthOf(Lerp(aim, eye, 0.5f))});
    clearance = Lerp(clearance, needed, Ease(6));
    // It rises softly, but is never let into the ground.
    eye.y += std::max(clearance, depthOf(eye) - kAboveGround / 2);
  }
  Object().SetWorldPose({eye, LookRotation(aim - eye)});
}

}  // namespace tarvik
