/*
 * Sets the body's centre of mass from its wheels and, while enabled, brackets the solver: the
 * chassis carries the body before it and lets go after it. Derived classes fill in the orders that
 * are handed over.
 */
#include "platform/vehicle/vehicle.h"

#include "platform/physics/detail/body.h"
#include "platform/physics/detail/world.h"
#include "platform/vehicle/detail/chassis.h"

namespace tarvik {

Vehicle::Vehicle() : chassis(std::make_unique<detail::Chassis>()) {}
Vehicle::~Vehicle() = default;

float Vehicle::ForwardSpeed() const { return Dot(Body().Velocity(), Object().Forward()); }

bool Vehicle::IsGrounded() const {
  return std::ranges::any_of(wheels, [](const Ref<Wheel>& wheel) { return wheel->IsGrounded(); });
}

void Vehicle::OnCreate() {
  Vec3 middle = kZero;
  for (const Ref<Wheel>& wheel : wheels) {
    middle += Object().PointToLocal(wheel->Object().Position()) / static_cast<float>(wheels.size());
  }
  // The centre is set in the object's own units, so metres are divided by its scale: 0.2 m at
  // scale 2 becomes 0.1.
  Body().SetCenterOfMass(middle + balance / Object().Scale());
}

void Vehicle::OnEnable() {
  detail::TheWorld().onBeforeSolving.Add(this, &Vehicle::Carry);
  // Must follow each Carry: the chassis builds a new grip constraint every step, and replacing one
  // still in the world would leave the world pointing at a destroyed object.
  detail::TheWorld().onAfterSolving.Add(this, [](Vehicle& vehicle) { vehicle.chassis->LetGo(); });
}

void Vehicle::OnDisable() {
  detail::TheWorld().onBeforeSolving.RemoveAll(this);
  detail::TheWorld().onAfterSolving.RemoveAll(this);
}

void Vehicle::Carry() {
  if (const Ref<Rigidbody> body = Object().Get<Rigidbody>()) {
    chassis->Carry(detail::Body::Of(*body), wheels, orders);
  }
}

}  // namespace tarvik
