/*
 * Turns the contacts of trigger colliders into calls on the simple vehicles. The seat triggers
 * pass on only the local player's coming and going, from which a vehicle learns whether its key
 * may seat him. The area switches a push on for walkers and for vehicles controlled here, and off
 * again as they leave.
 */
#include "vehicles/kit/vehicle_triggers.h"

#include "online/walker/zq_player_movement.h"
#include "platform/physics/capsule_controller.h"
#include "vehicles/kit/zq_passenger.h"
#include "vehicles/kit/zq_vehicle_manager.h"

namespace tarvik {
namespace {

/// The other players' bodies have another tag.
bool IsLocalPlayer(const Collider& collider) {
  return collider.Object().tag == "Player" && collider.Object().Get<CapsuleController>();
}

Ref<zq_PlayerMovement> WalkerOf(const Collider& collider) {
  return IsLocalPlayer(collider) ? collider.Object().Get<zq_PlayerMovement>() : nullptr;
}

Ref<zq_VehicleManager> VehicleOf(const Collider& collider) {
  return collider.Object().tag == "Vehicle" ? collider.Object().GetInParents<zq_VehicleManager>()
                                            : nullptr;
}

}  // namespace

void zq_VehicleEnterTrigger::OnTriggerEnter(Collider& other) {
  if (IsLocalPlayer(other)) Vehicle->OnEnterDetector();
}

void zq_VehicleEnterTrigger::OnTriggerExit(Collider& other) {
  if (IsLocalPlayer(other)) Vehicle->OnExitDetector();
}

void zq_PassengerEnterTrigger::OnTriggerEnter(Collider& other) {
  if (IsLocalPlayer(other)) Vehicle->TriggerEnter(SeatID);
}

void zq_PassengerEnterTrigger::OnTriggerExit(Collider& other) {
  if (IsLocalPlayer(other)) Vehicle->TriggerExit(SeatID);
}

void zq_FactorArea::OnTriggerEnter(Collider& other) {
  if (const auto walker = WalkerOf(other))
    walker->SetFactor(true, Object().Right(), Force, Gravity);
  const auto vehicle = VehicleOf(other);
  // A vehicle may have several colliders, and only the one that registers it counts. If A comes in
  // and then B, the second emplace fails and the push is not set again; B going out changes
  // nothing, and A going out ends it.
  if (vehicle && vehicle->inMyControl() &&
      EnterVehicleRegister.emplace(vehicle.Id(), other).second) {
    vehicle->SetFactor(true, Object().Right(), Force);
  }
}

void zq_FactorArea::OnTriggerExit(Collider& other) {
  if (const auto walker = WalkerOf(other)) walker->SetFactor(false, kZero, 1, 1);
  const auto vehicle = VehicleOf(other);
  const auto entry = EnterVehicleRegister.find(vehicle.Id());
  if (entry == EnterVehicleRegister.end() || entry->second.Get() != &other) return;
  EnterVehicleRegister.erase(entry);
  vehicle->SetFactor(false, kZero, 1);
}

}  // namespace tarvik
