#include "vehicles/seats/zq_player_car.h"

#include "hunt/player/fps_controller.h"
#include "hunt/player/player_controller.h"
#include "online/players/zq_player_animator.h"
#include "online/remote_calls.h"
#include "platform/animation/animator.h"
#include "platform/core/log.h"
#include "platform/physics/capsule_controller.h"
#include "vehicles/car/vehicle_manager.h"

namespace tarvik {

void zq_PlayerCar::OnCreate() {
  Player->photonView->OnFromOwner(Calls::NetworkCarEvent, this, &zq_PlayerCar::NetworkCarEvent);
}

bool zq_PlayerCar::isLocal() const { return !Player->photonView || Player->photonView->IsMine(); }

Ref<SceneObject> zq_PlayerCar::LookPoint() const { return Vehicle ? Vehicle->HeatLook() : nullptr; }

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
}

void zq_PlayerCar::SetPosture(Posture posture) {
  const Ref<zq_PlayerAnimator> body =
      RemoteObjects ? RemoteObjects->GetInChildren<zq_PlayerAnimator>(Inactive::Include) : nullptr;
  if (body && body->ModelAnimator) body->ModelAnimator->SetInt("Vehicle", posture);
}

void zq_PlayerCar::OnEnterLocal(VehicleManager& vehicle) {
  SetOnFoot(false);
  if (Player->fpsController) Player->fpsController->Reset();
  RemoteObjects->SetActive(vehicle.PlayerVisibleInside);
  SetPosture(kDriving);
  Vehicle = vehicle;
}

void zq_PlayerCar::OnExitLocal(bool /*PlayerVisibleInside*/, bool byDeath) {
  Vehicle = nullptr;
  SetPosture(kOnFoot);
  if (byDeath) return;
  SetOnFoot(true);
  RemoteObjects->SetActive(false);
}

void zq_PlayerCar::ExitVehicle(bool byDeath) {
  if (Vehicle) Vehicle->OnExit(byDeath);
}

void zq_PlayerCar::NetworkCarEvent(bool enter, int vehicleID, bool playerVisible) {
  if (isLocal()) return;
  const Ref<NetworkView> view = Net().FindView(vehicleID);
  const Ref<VehicleManager> car = view ? view->Object().Get<VehicleManager>() : nullptr;
  if (!car) return Log::Warning("{0}: there is no car {1}", Object().name, vehicleID);

  // A local driver keeps his seat until the room has said whose the car is.
  if (!car->LocalInVehicle && (enter || car->Player == Player))
    car->Player = enter ? Player : nullptr;
  Vehicle = enter ? car : nullptr;
  Player->GetInRemote(enter, enter ? car->PlayerHolder : nullptr,
                      enter ? car->DriverPosition : car->ExitPoint->Position(),
                      car->DriverRotation);
  Object().Get<CapsuleController>()->SetEnabled(!enter && !Player->IsDead);
  if (RemoteObjects) RemoteObjects->SetActive(!enter || playerVisible);
  SetPosture(enter ? kDriving : kOnFoot);
}

}  // namespace tarvik
