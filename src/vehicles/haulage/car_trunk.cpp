/*
 * Adds up the weight and reward of picked-up animals, announces the totals after each change, and
 * switches the unloading spot's highlight. Loot is judged by weight, so a load worth nothing still
 * counts.
 */
#include "vehicles/haulage/car_trunk.h"

#include "hunt/cameras/camera_target.h"
#include "hunt/events/global_events.h"
#include "hunt/wildlife/animal.h"

namespace tarvik {

void CarTrunkController::OnEnable() {
  Announce();
  GlobalEvents::onAnimalPickedUp.Add(this, &CarTrunkController::OnAnimalPickedUp);
}

void CarTrunkController::OnDisable() { GlobalEvents::onAnimalPickedUp.RemoveAll(this); }

void CarTrunkController::OnAnimalPickedUp(Animal& animal) {
  TotalWeight += animal.weight;
  TotalReward += animal.reward.rewardMoney;
  Announce();
}

void CarTrunkController::Unload() {
  // The reward has to be handed over before the totals are cleared, or it would be zero.
  GlobalEvents::OnPlayerUnloadTrunk(TotalReward);
  TotalReward = TotalWeight = 0;
  Announce();
}

void CarTrunkController::Announce() {
  onTrunkUpdate.Raise(std::to_string(TotalReward));
  onTrunkHasLoot.Raise(TotalWeight > 0);
}

void UnloadPlace::OnEnable() {
  cameraTarget = Object().Get<CameraTarget>();
  SetHighlited(false);
}

void UnloadPlace::SetHighlited(bool value) {
  if (cameraTarget) cameraTarget->SetEnabled(value);
}

}  // namespace tarvik
