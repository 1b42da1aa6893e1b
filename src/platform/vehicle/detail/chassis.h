#pragma once

#include <memory>
#include <vector>

#include "platform/vehicle/vehicle.h"

struct btWheelInfo;

namespace tarvik::detail {

class Body;
class TyreGrip;

/// Stands a body on its wheels for one step. Bullet's ray-cast vehicle finds the ground and works
/// the springs. Its tyres push only after the solver has run, which lets a parked car creep and
/// sets it fighting a hitch, so the grip is handed to the solver as a constraint instead.
class Chassis {
 public:
  Chassis();
  ~Chassis();

  /// Right before the step.
  void Carry(Body& body, const std::vector<Ref<Wheel>>& wheels, const WheelOrders& orders);
  /// Right after it.
  void LetGo();

 private:
  void Roll(Wheel& wheel, const btWheelInfo& info, const WheelOrders& orders, float steer,
            float totalLoad);

  std::unique_ptr<TyreGrip> grip;
};

}  // namespace tarvik::detail
