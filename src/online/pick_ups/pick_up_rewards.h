#pragma once

#include "hunt/objects/pick_up_object.h"

namespace tarvik {

/// Gives the local player what he picks up, and tells him in the log: money into his purse, and
/// rifle ammunition, counted in clips, into the pack of his gun for as long as there is room.
class PickUpRewards : public Component, public IPickUp {
 public:
  void PickUp(PickUpObjectType type, int amount, const Answer& successCallback) override;

 private:
  static bool TakeMoney(int amount);
  static bool TakeClips(int clips);
};

}  // namespace tarvik
