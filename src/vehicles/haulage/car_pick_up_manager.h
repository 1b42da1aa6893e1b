#pragma once

#include "hunt/objects/pick_up_object.h"

namespace tarvik {

class VehicleManager;

/// The receiver on a car. Whatever a car drives through stays where it is.
class CarPickUpManager : public Component, public IPickUp {
 public:
  Ref<VehicleManager> car;

  void PickUp(PickUpObjectType type, int amount, const Answer& successCallback) override;
  /// Money is the driver's business, and he has to get out for it: the offer goes unanswered.
  void TransitToPlayer(PickUpObjectType /*type*/, int /*amount*/, const Answer&) {}
};

}  // namespace tarvik
