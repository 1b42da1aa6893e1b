/*
 * Turns the held inputs into drive, brake and curvature orders in the physics step; the base class
 * then passes those to its chassis, which works the wheels. The key component only refills the
 * inputs.
 */
#include "platform/vehicle/simple_car.h"

#include <algorithm>
#include <cmath>

#include "platform/input/input.h"

namespace tarvik {
namespace {

constexpr float kStanding = 0.5f;      ///< metres a second
constexpr float kReverseShare = 0.3f;  ///< of the top speed
constexpr float kCornering = 9;        ///< metres a second squared
// Forces against rolling, over the load.
constexpr float kRolling = 0.02f;
constexpr float kCoasting = 0.2f;
constexpr float kFullBrake = 0.9f;

}  // namespace

void SimpleCar::Drive(const Inputs& wanted) {
  inputs = {Clamp(wanted.steering, -1, 1), Clamp01(wanted.acceleration), Clamp01(wanted.footBrake),
            Clamp01(wanted.handBrake)};
}

void SimpleCar::OnPhysicsStep() {
  const float speed = ForwardSpeed();
  // Rolling backward is also below the threshold, so a held foot brake goes on reversing instead
  // of stopping the car.
  const bool reversing = speed < kStanding && inputs.footBrake > inputs.acceleration;
  const float pedal = reversing ? -inputs.footBrake : inputs.acceleration;
  const float limit = reversing ? -topSpeed * kReverseShare : topSpeed;
  // The pull fades out near the limit: at 20 m/s none is left, at 18.5 half. In reverse speed and
  // limit are both negative, so the ratio still rises from 0 to 1.
  orders.drive = pedal * (1 - InverseLerp(0.85f, 1, speed / limit)) * pull * Body().Mass();

  const bool moved = pedal != 0 || push != kZero;
  const float braking = std::max(reversing ? 0 : inputs.footBrake, inputs.handBrake);
  orders.brake = std::max(braking * kFullBrake, moved ? kRolling : kCoasting);
  // The bend widens with speed to cap the sideways acceleration: at 20 m/s the radius is at least
  // 400 / 9, about 44 m.
  orders.curvature = inputs.steering / std::max(turningRadius, speed * speed / kCornering);
  // The chassis skips a sleeping body, so without this the orders would move nothing.
  if (moved) Body().WakeUp();
  if (push != kZero) Body().AddForce(push * Body().Mass());
}

void SimpleCarKeys::OnPhysicsStep() {
  const float pedal = Input::Value(Axis::Vertical);
  // One axis works both pedals, because Drive clamps the negative one to 0.
  Object().Get<SimpleCar>()->Drive(
      {Input::Value(Axis::Horizontal), pedal, -pedal, Input::IsHeld(Key::Space) ? 1.f : 0.f});
}

}  // namespace tarvik
