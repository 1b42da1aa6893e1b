/*
 * Passes on only money, and only while IsHumanPlayerInside holds; any other offer is answered with
 * false if it has a callback.
 */
#include "vehicles/haulage/car_pick_up_manager.h"

#include "vehicles/car/vehicle_manager.h"

namespace tarvik {

void CarPickUpManager::PickUp(PickUpObjectType type, int amount, const Answer& successCallback) {
  if (car->IsHumanPlayerInside() && type == PickUpObjectType::Money) {
    TransitToPlayer(type, amount, successCallback);
  } else if (successCallback) {
    successCallback(false);
  }
}

}  // namespace tarvik
