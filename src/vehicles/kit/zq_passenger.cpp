/*
 * Seats the local player as a passenger and settles who keeps a seat that two have taken. A seat's
 * trigger first notes its number; the key then takes that seat, or leaves the one he sits in, and
 * each change is announced through a call on his own view. On the other clients zq_PlayerCar
 * receives that call and comes back here through Claim when someone sits down.
 */
#include "vehicles/kit/zq_passenger.h"

#include <algorithm>
#include <limits>

#include "hunt/events/event_manager.h"
#include "hunt/player/player_controller.h"
#include "online/remote_calls.h"
#include "platform/core/log.h"
#include "platform/input/input.h"
#include "vehicles/kit/zq_vehicle_manager.h"
#include "vehicles/seats/zq_player_car.h"

namespace tarvik {

void zq_Passenger::OnEnable() {
  EventManager::onLocalPlayerSpawn.Add(this, &zq_Passenger::OnLocalPlayerSpawn);
}
void zq_Passenger::OnDisable() { EventManager::onLocalPlayerSpawn.RemoveAll(this); }

zq_VehicleManager& zq_Passenger::VehicleManager() const {
  return Object().Get<zq_VehicleManager>();
}
SceneObject& zq_Passenger::playerHolder() const { return VehicleManager().PlayerHolder; }
bool zq_Passenger::hasAnySeatOcuped() const { return std::ranges::any_of(Seats, &Seat::isOcuped); }

void zq_Passenger::OnLocalPlayerSpawn(PlayerController& player) {
  Player = player;
  SeatTriggerID = kNoSeat;
}

void zq_Passenger::TriggerEnter(int id) {
  if (!HasSeat(id)) return Log::Warning("{0} has no seat {1}", Object().name, id);
  SeatTriggerID = id;
}

void zq_Passenger::TriggerExit(int id) {
  // The triggers of two seats may overlap: coming up to 1 before leaving 0 stores 1, and the late
  // exit from 0 must not erase it.
  if (SeatTriggerID == id) SeatTriggerID = kNoSeat;
}

void zq_Passenger::OnFrame() {
  if (!Player || !Input::WasPressed(VehicleManager().EnterKey) || Input::IsTyping()) return;
  localSeat == kNoSeat ? EnterInSeat() : ExitSeat(false);
}

void zq_Passenger::EnterInSeat() {
  if (!Player || SeatTriggerID == kNoSeat || isSeatOcuped(SeatTriggerID)) return;
  zq_PlayerCar& rider = Player->Object().Get<zq_PlayerCar>();
  if (!rider.MayGetIn()) return;
  localSeat = std::exchange(SeatTriggerID, kNoSeat);
  const Seat& seat = Seats[localSeat];
  // This switches his capsule controller off, so it comes before he is moved.
  rider.OnEnterInSeat(*this, localSeat);
  seat.CameraView->SetActive(true);
  Player->SetPosition(playerHolder(), seat.Position, seat.Rotation);
  Player->photonView->Call(Calls::RpcPassengerEvent, CallTarget::OthersBuffered, true, localSeat,
                           View()->ViewId());
}

void zq_Passenger::Claim(int id, SceneObject& rider) {
  const auto actorOf = [](const SceneObject& body) {
    const RoomPlayerPtr owner = body.Get<NetworkView>()->Owner();
    return owner ? owner->actor : std::numeric_limits<int>::max();
  };
  Ref<SceneObject>& occupant = Seats.at(id).Passenger;
  // With actor 3 seated, a claim by 5 is turned down. On the client of 5, who sits there himself,
  // the claim by 3 passes, so he gets out and 3 is entered. An occupant without an owner counts as
  // the highest number and gives way to the claimant.
  if (occupant && actorOf(occupant) < actorOf(rider)) return;
  if (localSeat == id) ExitSeat(false);
  occupant = rider;
}

void zq_Passenger::ExitSeat(bool byDeath) {
  if (localSeat == kNoSeat) return;
  const int id = std::exchange(localSeat, kNoSeat);
  const Seat& seat = Seats[id];
  seat.CameraView->SetActive(false);
  // Upright, however the vehicle lies.
  Player->SetPosition(nullptr, seat.ExitPoint->Position(),
                      Euler(0, seat.ExitPoint->EulerAngles().y, 0));
  Player->Object().Get<zq_PlayerCar>()->OnExitFromSeat(byDeath);
  Player->photonView->Call(Calls::RpcPassengerEvent, CallTarget::OthersBuffered, false, id,
                           View()->ViewId());
}

}  // namespace tarvik
