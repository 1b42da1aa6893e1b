/*
 * Offers the object to each receiver on whatever enters its trigger, and reacts when one answers
 * yes.
 */
#include "hunt/objects/pick_up_object.h"

#include "platform/physics/collider.h"

namespace tarvik {

void PickUpObject::OnTriggerEnter(Collider& other) {
  for (IPickUp& receiver : other.Object().GetAll<IPickUp>()) OfferTo(receiver);
}

void PickUpObject::OfferTo(IPickUp& receiver) {
  // The answer can come late, so the callback checks that the pick-up still exists.
  receiver.PickUp(type, amount, [self = Ref<PickUpObject>(this)](bool success) {
    if (self) self->ResultHandler(success);
  });
}

void PickUpObject::ResultHandler(bool success) {
  if (success) SuccessReaction();
}

void PlayerPickUpManager::PickUp(PickUpObjectType, int, const Answer& successCallback) {
  if (successCallback) successCallback(false);
}

}  // namespace tarvik
