/*
 * Finds a place for the local player, creates his body there and asks the master for his car. The
 * points enter and leave the list themselves as they are created and destroyed. A spawn on another
 * client waits for the master's first one, replaces the old body if there is one, and then sends a
 * single request, which the master checks in InstantiateCar before it builds the car in the
 * sender's name.
 */
#include "online/room/spawn_manager.h"

#include <algorithm>

#include "data/catalogs/cars_settings.h"
#include "data/save/player_info.h"
#include "hunt/events/event_manager.h"
#include "hunt/player/player_controller.h"
#include "online/network/zq_photon_extensions.h"
#include "online/remote_calls.h"
#include "online/room/zq_online_controller.h"
#include "platform/core/log.h"
#include "platform/physics/physics.h"
#include "platform/scene/scenes.h"
#include "vehicles/seats/zq_player_car.h"

namespace tarvik {

namespace Properties = zq_PhotonExtensions;

void zq_SpawnPoint::OnCreate() {
  zq_OnlineController::Instance()->spawnManager->RegisterSpawnPoint(*this);
}

void zq_SpawnPoint::OnDestroy() {
  // The controller may go before the points do; then there is no list left to leave.
  if (const auto controller = zq_OnlineController::Instance())
    controller->spawnManager->UnRegisterSpawnPoint(*this);
}

void SpawnManager::OnCreate() {
  View()->On(Calls::InstantiateCar, this, &SpawnManager::InstantiateCar);
}

void SpawnManager::SpawnPlayer(Ref<SceneObject> player) {
  // A new call replaces a spawn that is still waiting, so two calls in quick succession do not
  // give two bodies.
  StopAllRoutines();
  StartRoutine(Spawn(player));
}

Routine SpawnManager::Spawn(Ref<SceneObject> oldPlayer) {
  if (!Net().IsMaster()) {
    while (!Properties::IsMasterSpawned(Net().CurrentRoom())) co_await Seconds(Wait);
    co_await Seconds(1);
  }
  // The player may have left the room during the waits above.
  if (!Net().InRoom()) co_return;

  const Ref<zq_SpawnPoint> point =
      ChoosePoint(Properties::GetPlayerSpawnIndex(Net().LocalPlayer()));
  if (!point) Log::Warning("Doesn't have spawn point in scene");
  const Pose pose = point ? point->Object().WorldPose() : Pose();
  SpawnLocalPlayer(oldPlayer, {pose.position + kUp * 2.f, pose.rotation});

  const CarsSettings::CarState* car = CarsSettings::Instance().FindById(PlayerInfo::CurrentCar());
  // A current car that the catalog does not know is sent as an empty id, which InstantiateCar
  // answers with the first car of the catalog.
  View()->Call(Calls::InstantiateCar, CallTarget::Master, car ? car->id : std::string(),
               point ? point->CarSpawnPosition() : kZero, pose.rotation,
               Net().LocalPlayer()->actor);
  // Set after the master's own body has been dealt with, because this flag releases the clients
  // waiting above. Later spawns skip it, as isRespawn is true by then.
  if (Net().IsMaster() && !isRespawn) Properties::SetMasterSpawned(Net().CurrentRoom(), true);
  isRespawn = true;
}

bool SpawnManager::IsPointOccupy(const zq_SpawnPoint& point) const {
  return !Physics::Overlap(point.Object().Position(), Radius, checkLayers).empty();
}

Ref<zq_SpawnPoint> SpawnManager::ChoosePoint(int index) {
  const int count = SpawnPoints.size();
  if (count == 0) return {};
  // Points register in no fixed order, so they are sorted by name to make an index mean the same
  // point on each client.
  std::ranges::sort(SpawnPoints, {},
                    [](const zq_SpawnPoint& point) { return point.Object().name; });
  // Brings the index into range, even a negative one: with 12 points, 14 becomes 2 and -1 becomes
  // 11, where a plain remainder would stay -1.
  index = (index % count + count) % count;
  // Each index has a second point, MaxPlayers further on, which is tried when the first is
  // occupied and the list is long enough.
  for (const int own : {index, index + zq_OnlineController::MaxPlayers}) {
    if (own < count && !IsPointOccupy(SpawnPoints[own])) return SpawnPoints[own];
  }
  // Then the others are searched from the end. The first point is left out of this loop and serves
  // as the last resort, returned even when occupied.
  for (int other = count - 1; other > 0; --other) {
    if (!IsPointOccupy(SpawnPoints[other])) return SpawnPoints[other];
  }
  return SpawnPoints.front();
}

void SpawnManager::SpawnLocalPlayer(Ref<SceneObject> oldPlayer, const Pose& pose) {
  if (!PlayerTemplate) return Log::Error("The spawn manager has no player template");
  if (oldPlayer) {
    // He gets out while the old body is still active, before it is switched off and destroyed.
    oldPlayer->Get<zq_PlayerCar>()->ExitVehicle();
    // At once, or its last steps would switch off the stick that the new body has just taken.
    oldPlayer->SetActive(false);
    Net().Destroy(oldPlayer);
  }
  // A body is created only when the loaded scene is the one the room names; otherwise the client
  // disconnects.
  if (Properties::RoomScene(Net().CurrentRoom()) != Scenes::ActiveName()) {
    Log::Error("SpawnManager.SpawnPlayer(). Try to spawn in wrong scene.");
    return Net().Disconnect();
  }
  PlayerController& player = Net().Instantiate(PlayerTemplate.name, pose)->Get<PlayerController>();
  EventManager::OnLocalPlayerSpawn(player);
  GameController->OnSpawnLocalPlayer(player);
}

void SpawnManager::InstantiateCar(const std::string& id, Vec3 position, Quat rotation, int owner,
                                  const MessageInfo& info) {
  if (!Net().IsMaster()) return;
  const CarsSettings& catalog = CarsSettings::Instance();
  const CarsSettings::CarState* car = id.empty() ? &catalog.cars.front() : catalog.FindById(id);
  // The owner named in the request must be the actor who sent it, so a player can ask for a car
  // for himself alone. An unknown id is dropped too, unlike an empty one.
  if (!car || owner != info.senderActor)
    return Log::Warning("A request for a car by player {0} was dropped", info.senderActor);
  // Those who come after the player has left learn his trailer from the car.
  car->InstantiateMultiplayerModelInScene(position, rotation, owner,
                                          Properties::GetTrailerID(info.sender));
}

}  // namespace tarvik
