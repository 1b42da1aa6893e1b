/*
 * Spawns the single-player car at this object's pose, and notes on the car's trunk which catalogue
 * entries the car and its trailer came from.
 */
#include "vehicles/car/car_spawn_point.h"

#include "data/save/game_data.h"
#include "data/save/player_info.h"
#include "hunt/events/global_events.h"
#include "platform/core/log.h"
#include "platform/vehicle/car_controller.h"
#include "vehicles/haulage/car_trunk.h"

namespace tarvik {

void CarSpawnPoint::OnEnable() {
  if (GameData::IsOnline()) return SetEnabled(false);
  // Subscribed before the spawn, so that a trailer arriving with the car is not missed.
  GlobalEvents::onTrailerSpawned.Add(this, &CarSpawnPoint::GlobalEvents_onTrailerSpawned);
  // Enabling the point again makes no second car while the first exists.
  if (!Car) SpawnCar();
}

void CarSpawnPoint::OnDisable() { GlobalEvents::onTrailerSpawned.RemoveAll(this); }

void CarSpawnPoint::SpawnCar() {
  // The default is saved as the player's choice even when a custom car is spawned.
  if (PlayerInfo::CurrentCar().value_or("").empty()) PlayerInfo::SetCurrentCar(defaultCarId);
  const std::string id = spawnCustomCar ? carId : PlayerInfo::CurrentCar().value_or("");
  CarState = CarsSettings::Instance().FindById(id);
  if (!CarState) return Log::Error("Cannot find car with id : " + id);

  SceneObject& car = Instantiate(CarState->objectTemplate.Load(), Object().WorldPose());
  Car = car.Get<CarController>();
  car.Get<CarTrunk>()->CarState = CarState;
  // Announced last, so that listeners find the trunk's state filled in.
  GlobalEvents::OnCarSpawned(*CarState, car);
}

void CarSpawnPoint::GlobalEvents_onTrailerSpawned(const CarsSettings::TrailerState& state,
                                                  SceneObject& trailer) {
  TrailerState = &state;
  trailer.GetInParents<CarTrunk>()->TrailerState = &state;
}

}  // namespace tarvik
