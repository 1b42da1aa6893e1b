/*
 * Switches a player between walking, riding and driving, on his own client and on the others. For
 * the local player the vehicles call the OnEnter and OnExit methods, which turn his controls and
 * colliders off and on; for another player, three calls from the owner of his view find the
 * vehicle by view id and move his body in or out. Vehicle, KitVehicle and Passenger record where
 * he is, and MayGetIn, LookPoint and ExitVehicle go by them.
 */
#include "vehicles/seats/zq_player_car.h"

#include "hunt/player/fps_controller.h"
#include "hunt/player/player_controller.h"
#include "online/players/zq_player_animator.h"
#include "online/remote_calls.h"
#include "online/walker/zq_player_movement.h"
#include "platform/animation/animator.h"
#include "platform/core/log.h"
#include "platform/physics/capsule_controller.h"
#include "vehicles/car/vehicle_manager.h"
#include "vehicles/kit/zq_passenger.h"
#include "vehicles/kit/zq_vehicle_manager.h"

namespace tarvik {
namespace {

/// Seconds for which another player who has left a seat stays out of the vehicle's way.
constexpr float kControllerDelay = 1;

template <class T>
Ref<T> FindByView(int viewId) {
  // Null both for an unknown view and for one whose object has no T, so the callers need a single
  // test.
  const Ref<NetworkView> view = Net().FindView(viewId);
  return view ? view->Object().Get<T>() : nullptr;
}

}  // namespace

void zq_PlayerCar::OnCreate() {
  Player->photonView->OnFromOwner(Calls::NetworkCarEvent, this, &zq_PlayerCar::NetworkCarEvent);
  Player->photonView->OnFromOwner(Calls::NetworkKitCarEvent, this,
                                  &zq_PlayerCar::NetworkKitCarEvent);
  Player->photonView->OnFromOwner(Calls::RpcPassengerEvent, this, &zq_PlayerCar::RpcPassengerEvent);
}

bool zq_PlayerCar::MayGetIn() const { return !Player->IsDead && !IsPlayerInsideVehicle(); }

bool zq_PlayerCar::isLocal() const { return !Player->photonView || Player->photonView->IsMine(); }

Ref<SceneObject> zq_PlayerCar::LookPoint() const {
  if (Vehicle) return Vehicle->HeatLook();
  if (KitVehicle) return KitVehicle->HeatLook();
  return Passenger ? Passenger->Seats[Seat].HeatLook() : nullptr;
}

void zq_PlayerCar::EnableController() { Object().Get<CapsuleController>()->SetEnabled(true); }

void zq_PlayerCar::SetEnabledColliders(bool value) {
  for (Collider& collider : PlayerColliders) collider.SetEnabled(value);
}

void zq_PlayerCar::SetOnFoot(bool onFoot) {
  LocalObjects->SetActive(onFoot);
  Object().Get<CapsuleController>()->SetEnabled(onFoot);
  SetEnabledColliders(onFoot);
  if (Player->fpsController) Player->fpsController->SetEnabled(onFoot);
  for (Component& script : PlayerScripts) script.SetEnabled(onFoot);
  if (const auto walker = Object().Get<zq_PlayerMovement>()) walker->OnLocalVehicleEvent(!onFoot);
}

void zq_PlayerCar::SetPosture(Posture posture) {
  // The body may be hidden at the time, as a local walker's is after he gets out, so inactive
  // children are searched too.
  const Ref<zq_PlayerAnimator> body =
      RemoteObjects ? RemoteObjects->GetInChildren<zq_PlayerAnimator>(Inactive::Include) : nullptr;
  if (body && body->ModelAnimator) body->ModelAnimator->SetInt("Vehicle", posture);
}

void zq_PlayerCar::TakeWheel(bool playerVisible) {
  SetOnFoot(false);
  if (Player->fpsController) Player->fpsController->Reset();
  RemoteObjects->SetActive(playerVisible);
  SetPosture(kDriving);
}

void zq_PlayerCar::OnEnterLocal(VehicleManager& vehicle) {
  TakeWheel(vehicle.PlayerVisibleInside);
  Vehicle = vehicle;
}

void zq_PlayerCar::OnEnterLocal(zq_VehicleManager& vehicle) {
  TakeWheel(vehicle.PlayerVisibleInside);
  KitVehicle = vehicle;
}

void zq_PlayerCar::OnExitLocal(bool /*PlayerVisibleInside*/, bool byDeath) {
  Vehicle = nullptr;
  KitVehicle = nullptr;
  SetPosture(kOnFoot);
  // A dead driver has left the vehicle and its record, but his colliders, scripts and controller
  // are not switched back on.
  if (byDeath) return;
  SetOnFoot(true);
  RemoteObjects->SetActive(false);
}

void zq_PlayerCar::OnEnterInSeat(zq_Passenger& seats, int seat) {
  SetOnFoot(false);
  Passenger = seats;
  Seat = seat;
  seats.Seats.at(seat).Passenger = Object();
}

void zq_PlayerCar::OnExitFromSeat(bool byDeath) {
  FreeSeat();
  if (!byDeath) SetOnFoot(true);
}

void zq_PlayerCar::FreeSeat() {
  if (!Passenger) return;
  Ref<SceneObject>& occupant = std::exchange(Passenger, nullptr)->Seats[Seat].Passenger;
  // The seat may have passed to another in the meantime. If 5 lost it to 3 in Claim, the late
  // leaving of 5 must not free the seat of 3.
  if (occupant.Get() == &Object()) occupant = nullptr;
}

void zq_PlayerCar::ExitVehicle(bool byDeath) {
  if (Vehicle) Vehicle->OnExit(byDeath);
  if (KitVehicle) KitVehicle->OnExit(byDeath);
  if (Passenger) Passenger->ExitSeat(byDeath);
}

void zq_PlayerCar::ShowDriver(const auto& vehicle, bool enter, bool playerVisible) {
  // A driver getting in is placed relative to the holder; one getting out has no parent and gets
  // the exit point's world position.
  Player->GetInRemote(enter, enter ? vehicle.PlayerHolder : nullptr,
                      enter ? vehicle.DriverPosition : vehicle.ExitPoint->Position(),
                      vehicle.DriverRotation);
  Object().Get<CapsuleController>()->SetEnabled(!enter && !Player->IsDead);
  if (RemoteObjects) RemoteObjects->SetActive(!enter || playerVisible);
  SetPosture(enter ? kDriving : kOnFoot);
}

void zq_PlayerCar::NetworkCarEvent(bool enter, int vehicleID, bool playerVisible) {
  if (isLocal()) return;
  const Ref<VehicleManager> car = FindByView<VehicleManager>(vehicleID);
  if (!car) return Log::Warning("{0}: there is no car {1}", Object().name, vehicleID);

  // A local driver keeps his seat until the room has said whose the car is.
  if (!car->LocalInVehicle && (enter || car->Player == Player))
    car->Player = enter ? Player : nullptr;
  Vehicle = enter ? car : nullptr;
  ShowDriver(*car, enter, playerVisible);
}

void zq_PlayerCar::NetworkKitCarEvent(bool enter, VehicleType /*type*/, int vehicleID,
                                      bool playerVisible) {
  const Ref<zq_VehicleManager> vehicle = FindByView<zq_VehicleManager>(vehicleID);
  if (!vehicle) return Log::Warning("{0}: there is no vehicle {1}", Object().name, vehicleID);
  KitVehicle = enter ? vehicle : nullptr;
  ShowDriver(*vehicle, enter, playerVisible);
}

void zq_PlayerCar::RpcPassengerEvent(bool enter, int seat, int VehicleID) {
  const Ref<zq_Passenger> seats = FindByView<zq_Passenger>(VehicleID);
  if (!seats || !seats->HasSeat(seat))
    return Log::Warning("{0}: there is no seat {1} in vehicle {2}", Object().name, seat, VehicleID);

  zq_Passenger::Seat& place = seats->Seats[seat];
  // A call left over from an earlier exit would come too soon for a later one. Leaving at 0 s,
  // sitting down at 0.3 s and leaving again at 0.6 s must bring the controller back at 1.6 s, not
  // at 1 s.
  CancelCall(controllerReturn);
  FreeSeat();
  RemoteObjects->SetActive(!enter || place.PlayerVisibleInside);
  SetPosture(enter ? kRiding : kOnFoot);
  if (!enter) {
    Player->GetInRemote(false, nullptr, place.ExitPoint->Position(), kZero);
    controllerReturn = CallAfter(kControllerDelay, [this] {
      // He may have died or got in somewhere else during the delay, and then his controller stays
      // off.
      if (MayGetIn()) EnableController();
    });
    return;
  }
  Passenger = seats;
  Seat = seat;
  // This can put the local player out of the seat before the newcomer is placed in it. A rider
  // whose claim is turned down is placed all the same, until his own client sends his leaving.
  seats->Claim(seat, Object());
  Object().Get<CapsuleController>()->SetEnabled(false);
  Player->GetInRemote(true, seats->playerHolder(), place.Position, place.Rotation);
}

}  // namespace tarvik
