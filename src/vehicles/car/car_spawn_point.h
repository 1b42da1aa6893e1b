#pragma once

#include "data/catalogs/cars_settings.h"
#include "platform/scene/component.h"

namespace tarvik {

class CarController;

/// Where the player's car appears in single player.
class CarSpawnPoint : public Component {
 public:
  std::string defaultCarId;  ///< for a player who has chosen none
  bool spawnCustomCar = false;
  std::string carId;  ///< the custom one

  Ref<CarController> Car;
  const CarsSettings::CarState* CarState = nullptr;
  const CarsSettings::TrailerState* TrailerState = nullptr;

 private:
  void OnEnable() override;
  void OnDisable() override;
  void SpawnCar();
  void GlobalEvents_onTrailerSpawned(const CarsSettings::TrailerState& state, SceneObject& trailer);
};

}  // namespace tarvik
