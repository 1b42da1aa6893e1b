/*
 * Moves a car between driven and empty, here and across the room, and takes it away once it is
 * wrecked. OnEnter and OnExit handle the local driver and send the change through TellOthers;
 * other clients check it in OnSeatReported and apply it in InAndOutEvent. LocalInVehicle and
 * RemoteInVehicle record who has the seat and decide what later events may do. Ownership must be
 * requested before an entry is reported, because receivers accept an entry from the owner alone.
 */
#include "vehicles/car/vehicle_manager.h"

#include "data/save/game_data.h"
#include "hunt/events/event_manager.h"
#include "hunt/game_controller.h"
#include "hunt/player/player_controller.h"
#include "online/network/zq_coop_utils.h"
#include "online/network/zq_photon_callbacks.h"
#include "online/players/heat_look.h"
#include "online/remote_calls.h"
#include "online/room/zq_online_controller.h"
#include "platform/physics/rigidbody.h"
#include "platform/vehicle/car_controller.h"
#include "platform/vehicle/chase_camera.h"
#include "vehicles/car/kova_enter_exit_car.h"
#include "vehicles/car/steering_wheel.h"
#include "vehicles/damage/car_destroy_timer.h"
#include "vehicles/seats/zq_player_car.h"

namespace tarvik {
namespace {

constexpr float kExplosionLife = 2;  ///< seconds

}  // namespace

void VehicleManager::OnCreate() {
  Car.controller->useDamage = !GameData::IsOnline();
  if (const auto game = Find<GameController>()) Car.controller->useLights = game->enableFlashLights;
  if (SteeringWheelPoint) wheelAngles = SteeringWheelPoint->LocalEulerAngles();
  View()->On(Calls::InAndOutEvent, this, &VehicleManager::OnSeatReported);
  View()->OnFromOwner(Calls::StopCar, this, &VehicleManager::StopCar);
}

void VehicleManager::OnStart() {
  zq_CoopUtils::TakeIfOwnerless(View());
  // The seat may already be taken, by a buffered report for instance, and parking the car now
  // would undo that activation.
  if (!Player && !RemoteInVehicle) Car.controller->Activate(false, true, true);
}

void VehicleManager::OnEnable() {
  if (!isConnected()) return;
  EventManager::onLocalPlayerDeath.Add(this, &VehicleManager::EventManager_onLocalPlayerDeath);
  EventManager::onRemotePlayerDeath.Add(this, &VehicleManager::EventManager_onRemotePlayerDeath);
  zq_PhotonCallbacks& hub = zq_PhotonCallbacks::Instance();
  hub.OnPlayerEnter.Add(this, &VehicleManager::OnPhotonPlayerConnected);
  hub.OnPlayerLeft.Add(this, &VehicleManager::OnPhotonPlayerDisconnected);
  hub.OnMasterClientSwitchedEvent.Add(this, &VehicleManager::OnMasterChanged);
}

void VehicleManager::OnDisable() {
  EventManager::onLocalPlayerDeath.RemoveAll(this);
  EventManager::onRemotePlayerDeath.RemoveAll(this);
  if (const auto hub = zq_PhotonCallbacks::Instance()) hub->Forget(*this);
}

void VehicleManager::OnPhysicsStep() {
  if (SteeringWheelPoint)
    TurnSteeringWheel(*SteeringWheelPoint, wheelAngles, Car.controller->Steering(),
                      steeringWheelMaxAngle);
}

Vec3 VehicleManager::SteeringHandRight() const {
  return OnSteeringWheel(*SteeringWheelPoint, steeringHandSpace);
}

Vec3 VehicleManager::SteeringHandLeft() const {
  return OnSteeringWheel(*SteeringWheelPoint, -steeringHandSpace);
}

Ref<SceneObject> VehicleManager::HeatLook() {
  if (!heatLook) {
    const SceneObject& camera = zq_OnlineController::Instance()->CarCamera->Object();
    // The look may be switched off when it is first asked for, so inactive children are searched
    // too. The method hides the type's name, hence the qualified one.
    heatLook = camera.GetInChildren<tarvik::HeatLook>(Inactive::Include)->Object();
  }
  return heatLook;
}

// The player's call is not buffered, so OnPhotonPlayerConnected repeats it for a newcomer; the
// car's own report is buffered. Player must still be set here, so OnExit clears it only
// afterwards.
void VehicleManager::TellOthers(bool getIn) {
  Player->photonView->Call(Calls::NetworkCarEvent, CallTarget::Others, getIn, View()->ViewId(),
                           PlayerVisibleInside);
  View()->Call(Calls::InAndOutEvent, CallTarget::OthersBuffered, getIn);
}

void VehicleManager::OnEnter() {
  // Emptying PlayerToSeat makes one request seat one driver. With nobody waiting, Player becomes
  // null and only the destroy timer is stopped.
  Player = std::exchange(PlayerToSeat, nullptr);
  if (Player) {
    View()->RequestOwnership();
    zq_OnlineController::Instance()->CurrentCar = Car;
    TellOthers(true);
    View()->Call(Calls::NewOwner, CallTarget::Others, Net().LocalPlayer()->actor);
    Player->Object().Get<zq_PlayerCar>()->OnEnterLocal(*this);
    Player->SetPosition(PlayerHolder, DriverPosition, DriverRotation);
    LocalInVehicle = true;
    Car.controller->Activate(true, true, true);
  }
  Car.carDestroyTimer->SetTime(false);
}

// Without a driver this does nothing, so a second call has no effect. The timer started at the end
// runs only if the car has been marked CanBeDestroyed; otherwise the empty car stays.
void VehicleManager::OnExit(bool byDeath) {
  if (!Player) return;
  // A death takes him out without the door, which has to be told.
  Car.enterExit->Vacate();
  TellOthers(false);
  const Pose outside = Car.enterExit->GetOutPose();
  Player->SetPosition(nullptr, outside.position, outside.rotation);
  Player->Object().Get<zq_PlayerCar>()->OnExitLocal(PlayerVisibleInside, byDeath);
  Car.controller->Activate(false, true, true);
  LocalInVehicle = RemoteInVehicle = false;
  Player = nullptr;
  Car.carDestroyTimer->SetTime(true);
}

// If actor 3 got in and ownership then passed to actor 5, actor 3's exit still matches
// remoteDriver and counts, while a new entry from him is dropped.
void VehicleManager::OnSeatReported(bool getIn, const MessageInfo& info) {
  // A driver takes the car before he gets in, but may have lost it by the time he is out.
  if (!View()->IsFromOwner(info) && (getIn || info.senderActor != remoteDriver)) return;
  remoteDriver = info.senderActor;
  InAndOutEvent(getIn);
}

void VehicleManager::InAndOutEvent(bool getIn) {
  // Somebody else got in at the same moment, and the room has given the car to him.
  if (LocalInVehicle && getIn) {
    Find<GameController>()->ExitCar();
    // OnExit clears Player, but the new driver may already sit in this car, so he is looked up
    // among the seats.
    for (zq_PlayerCar& seat : FindAll<zq_PlayerCar>()) {
      if (seat.IsInVehicle() && seat.Vehicle == this) Player = seat.Player;
    }
  }
  // While the local driver is in, a report of somebody's exit must not switch off his car.
  if (LocalInVehicle) return;
  RemoteInVehicle = getIn;
  Car.enterExit->IsOpened = !getIn;
  Car.enterExit->isPlayerIn = getIn;
  Car.controller->Activate(getIn, false, true);
}

void VehicleManager::OnPhotonPlayerConnected(RoomPlayerPtr newPlayer) {
  zq_CoopUtils::TakeIfOwnerless(View());
  if (!isMine()) return;
  Car.carDestroyTimer->SyncState(newPlayer);
  if (LocalInVehicle) {
    Player->photonView->Call(Calls::NetworkCarEvent, newPlayer, true, View()->ViewId(),
                             PlayerVisibleInside);
  }
  // Said of a car that stands empty, it would unlock for him what the replay has just locked.
  if (LocalInVehicle || Car.enterExit->IsOpened)
    View()->Call(Calls::InAndOutEvent, newPlayer, LocalInVehicle);
  onNewcomer.Raise(newPlayer);
}

void VehicleManager::OnPhotonPlayerDisconnected(RoomPlayerPtr other) {
  // What he leaves behind is free for the others: the car he drove, and the lock he put on his own.
  // Whoever else has taken or locked a car keeps it.
  const Kova_EnterExitCar& door = Car.enterExit;
  // Each client works this out for itself. If actor 2 drives actor 4's car when 4 leaves, both
  // tests fail and 2 keeps it; the car is only marked, and its timer starts when 2 gets out.
  const bool drove = RemoteInVehicle && other->actor == remoteDriver;
  const bool locked = !door.isPlayerIn && !door.IsOpened && other->actor == OriginalOwnerID;
  if (drove || locked) {
    Player = nullptr;
    InAndOutEvent(false);
  }
  DestroyOnOwnerDeath(other);
}

void VehicleManager::OnMasterChanged(RoomPlayerPtr newMaster) {
  if (newMaster->isLocal && !Player) View()->RequestOwnership();
}

void VehicleManager::EventManager_onLocalPlayerDeath() { DestroyOnOwnerDeath(Net().LocalPlayer()); }

void VehicleManager::EventManager_onRemotePlayerDeath(PlayerController& player) {
  if (player.photonView) DestroyOnOwnerDeath(player.photonView->Owner());
}

void VehicleManager::DestroyOnOwnerDeath(const RoomPlayerPtr& player) {
  if (!player || player->actor != OriginalOwnerID) return;
  // The mark is set on each client that hears of it, not just the owner's, and comes before
  // SetTime, which refuses to start without it. A car in use gets its timer from OnExit instead.
  Car.carDestroyTimer->CanBeDestroyed = true;
  if (isMine() && !LocalInVehicle && !RemoteInVehicle) Car.carDestroyTimer->SetTime(true);
}

void VehicleManager::OnLocalDestroyed(int /*damager*/) {
  if (IsPlayerIn()) Find<GameController>()->PlayerDead();
}

// StopCar is registered for calls from the owner, so the caller has to own the car first, as
// CarDestroyTimer waits to do.
void VehicleManager::DestroyCar() {
  if (isMine()) OnLocalDestroyed(-1);
  View()->Call(Calls::StopCar, CallTarget::AllBuffered);
}

void VehicleManager::StopCar() {
  Vanish();
  if (explosionTemplate)
    Instantiate(explosionTemplate, Object().WorldPose()).Destroy(kExplosionLife);
}

void VehicleManager::Vanish() {
  // The master blows up the car of a driver who has paused.
  if (LocalInVehicle) Find<GameController>()->PlayerDead();
  Car.rigidbody->Sleep();
  Object().SetActive(false);
  const Ref<zq_OnlineController> online = zq_OnlineController::Instance();
  if (online && online->VehicleToEnter == this) online->VehicleToEnter = nullptr;
  // On every client, so that the master can step in for an owner who leaves meanwhile.
  CallAfter(DestroyDelay, [this] { PhotonDestroy(); });
}

void VehicleManager::PhotonDestroy() {
  if (MayDestroy(View())) NetworkDestroy(Object());
}

}  // namespace tarvik
