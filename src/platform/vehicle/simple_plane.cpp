/*
 * Flies a rigid body with one summed force and a spin drawn toward the rates that the inputs ask
 * for. Lift and control both grow with the speed along the nose, so a standing plane answers to
 * thrust alone.
 */
#include "platform/vehicle/simple_plane.h"

#include "platform/input/input.h"
#include "platform/physics/physics.h"
#include "platform/physics/rigidbody.h"

namespace tarvik {
namespace {

// Shares lost in a second.
constexpr float kSlipDamping = 2;  ///< of the motion across the nose
constexpr float kAirBraking = 0.6f;
constexpr float kSpinDamping = 6;  ///< of the spin that the controls do not ask for

}  // namespace

void SimplePlane::Fly(const Inputs& wanted) {
  if (immobilized) return;
  inputs = {Clamp(wanted.roll, -1, 1), Clamp(wanted.pitch, -1, 1), Clamp(wanted.yaw, -1, 1),
            Clamp01(wanted.throttle), wanted.airBrakes};
}

void SimplePlane::Immobilize() {
  immobilized = true;
  // These inputs outlast Reset: the air brakes stay on until the next Fly.
  inputs = {.airBrakes = true};
}

void SimplePlane::OnPhysicsStep() {
  Rigidbody& body = Object().Get<Rigidbody>();
  // A sleeping plane is left asleep until it gets throttle.
  if (body.IsKinematic() || (body.IsSleeping() && inputs.throttle == 0)) return;
  const Quat attitude = body.SimulatedPose().rotation;
  const Vec3 nose = attitude * kForward, velocity = body.Velocity();
  const float pace = Clamp01(Dot(velocity, nose) / flyingSpeed);
  // Squared, as a wing's lift is: at 15 m/s with a flyingSpeed of 30, a quarter of the weight is
  // carried. Flying backward gives 0.
  const float grip = pace * pace;

  // Multiplied by the velocity below, this grows with the square of speed and equals full thrust
  // at topSpeed: 14 / 70 is 0.2 a second, and 0.2 * 70 is 14 again.
  const float drag =
      thrust * Length(velocity) / (topSpeed * topSpeed) + (inputs.airBrakes ? kAirBraking : 0);
  // Lift follows the plane's own up, so in a bank part of it pulls sideways. The second term
  // bleeds off sliding across the nose.
  const Vec3 lift =
      attitude * kUp * Length(Physics::kGravity) - ProjectOnPlane(velocity, nose) * kSlipDamping;
  body.AddForce((nose * inputs.throttle * thrust + lift * grip - velocity * drag) * body.Mass());

  // A bank turns it, as it does a real one.
  const float bank = -(attitude * kRight).y;
  // The bank is the sine of the roll, positive with the right wing low. At 30 degrees it adds 0.5
  // * 20, or 10 degrees a second, about the world's up.
  const Vec3 asked = attitude * (Vec3(inputs.pitch, inputs.yaw, -inputs.roll) * turnRates) +
                     kUp * bank * turnRates.y;
  body.SetAngularVelocity(
      Lerp(body.AngularVelocity(), asked * Radians(1), grip * kSpinDamping * Time::Delta()));
}

void SimplePlaneKeys::OnPhysicsStep() {
  const float sideways = Input::Value(Axis::Horizontal);
  const bool braking = Input::IsHeld(Key::Space);
  Object().Get<SimplePlane>()->Fly(
      {sideways, Input::Value(Axis::Vertical), sideways, braking ? 0.f : 1.f, braking});
}

}  // namespace tarvik
