#include "platform/vehicle/trailer.h"

#include "platform/vehicle/car_controller.h"

namespace tarvik {
namespace {

constexpr float kMostCrab = 65;  // degrees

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
  if (!car) return;

  // A pushed trailer folds up. With its wheels turned by twice the fold, it straightens just as a
  // pulled one does.
  const Vec3 heading = Object().DirectionToLocal(car->Object().Forward());
  const float fold = Degrees(std::atan2(heading.x, heading.z));
  orders.crab = Clamp(2 * fold, -kMostCrab, kMostCrab) * Clamp01(-2 * car->ForwardSpeed());
}

}  // namespace tarvik
