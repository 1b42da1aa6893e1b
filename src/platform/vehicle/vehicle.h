#pragma once

#include <memory>
#include <vector>

#include "platform/physics/rigidbody.h"
#include "platform/vehicle/wheel.h"

namespace tarvik {

/// What a vehicle asks of its wheels during one step.
struct WheelOrders {
  float drive = 0;      ///< newtons forward, shared out by load
  float brake = 0;      ///< force against rolling, over the load
  float curvature = 0;  ///< of the path that the steering wheels are set for: 1 / metres, right
  float crab = 0;       ///< degrees by which all wheels roll askew, without showing it
  float rearGrip = 1;   ///< scales the sideways grip of the wheels that do not steer
};

/// What cars and trailers share: a `Rigidbody` on the same object, facing along z, that stands on
/// wheels and resists being rolled over. The body's colliders must stay clear of the ground. Build
/// it whole, as a template does.
class Vehicle : public Component {
 public:
  /// Left before right, front before rear.
  std::vector<Ref<Wheel>> wheels;
  /// The centre of mass, in metres from the middle of the wheels' hubs.
  Vec3 balance = kZero;

  ~Vehicle() override;

  Rigidbody& Body() const { return *Object().Get<Rigidbody>(); }
  /// Metres a second, negative when it goes backward.
  float ForwardSpeed() const;
  bool IsGrounded() const;

 protected:
  Vehicle();

  void OnCreate() override;
  void OnEnable() override;
  void OnDisable() override;

  WheelOrders orders;

 private:
  void Carry();

  std::unique_ptr<detail::Chassis> chassis;
};

}  // namespace tarvik
