#pragma once

#include "platform/physics/joint.h"
#include "platform/vehicle/vehicle.h"

namespace tarvik {

class CarController;

/// A one-axle trailer whose origin is its coupling. It is towed by the body that a
/// `ConfigurableJoint` on its object connects it to, brakes with that car, and keeps in line behind
/// it when reversing. Without a car it stands braked.
class Trailer : public Vehicle {
 public:
  Trailer() { balance.z = 0.2f; }

  /// A tow ball at the origin.
  static JointShape HitchShape();
  /// Metres from the coupling to the axle.
  float Drawbar() const;

 private:
  void OnPhysicsStep() override;
  float CrabToFollow(const CarController& car) const;
};

}  // namespace tarvik
