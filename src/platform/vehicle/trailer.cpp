#include "platform/vehicle/trailer.h"

#include "platform/vehicle/car_controller.h"

namespace tarvik {
namespace {

constexpr float kMostCrab = 110;        // degrees
constexpr float kCreeping = 0.1f;       // metres a second
constexpr float kFollowing = 0.5f;      // share of the car's turning that it joins in when pushed
constexpr float kStraightening = 0.3f;  // share of its fold that it loses in a metre

}  // namespace

JointShape Trailer::HitchShape() {
  JointShape shape;
  shape.xMotion = shape.yMotion = shape.zMotion = JointMotion::Locked;
  shape.xAngularMotion = shape.yAngularMotion = shape.zAngularMotion = JointMotion::Limited;
  shape.lowAngularXLimit = -45;
  shape.highAngularXLimit = 45;
  shape.angularYLimit = 75;
  shape.angularZLimit = 30;
  return shape;
}

float Trailer::Drawbar() const {
  return wheels.empty() ? 0 : std::abs(wheels.front()->RestingPlace(Object()).z);
}

void Trailer::OnPhysicsStep() {
  const Ref<ConfigurableJoint> hitch = Object().Get<ConfigurableJoint>();
  const Ref<CarController> car =
      hitch && hitch->connectedBody ? hitch->connectedBody->Object().Get<CarController>() : nullptr;
  orders = {.brake = car ? car->BrakeForce() : 1};
  if (car && car->ForwardSpeed() < -kCreeping) orders.crab = CrabToFollow(*car);
}

// A pushed trailer folds up, so its wheels are pointed the way that its axle should go.
float Trailer::CrabToFollow(const CarController& car) const {
  const Vec3 heading = Object().DirectionToLocal(car.Object().Forward());
  const float fold = std::atan2(heading.x, heading.z);
  const Vec3 coupling = Object().DirectionToLocal(car.Body().VelocityAt(Object().Position()));
  const float turning = kFollowing * Dot(car.Body().AngularVelocity(), Object().Up()) +
                        kStraightening * fold * std::abs(car.ForwardSpeed());
  const float crab = std::atan2(turning * Drawbar() - coupling.x, -coupling.z);
  return Clamp(Degrees(crab), -kMostCrab, kMostCrab);
}

}  // namespace tarvik
