#pragma once

#include "data/catalogs/cars_settings.h"
#include "platform/scene/component.h"

namespace tarvik {

/// Puts a trailer on the car's tow ball: a working one in a level, a model in the garage.
class TrailerSpawner : public Component {
 public:
  bool spawnTrailer = true;  ///< by itself when it is enabled in single player
  Ref<SceneObject> spawn;    ///< the trailer's parent
  Ref<SceneObject> anchor;   ///< the tow ball; a child of the car
  std::string defaultId;     ///< for a player who has chosen none
  bool customTrailer = false;
  std::string customTrailerId;

  const CarsSettings::TrailerState* TrailerState = nullptr;

  std::string trailerId() const;
  /// Offline an empty id stands for `trailerId`; online, for the last trailer.
  void SpawnTrailer(bool gameModel, const std::string& customId = "");
  void ClearTrailer() { spawn->DestroyChildren(); }

 private:
  void OnEnable() override;
  void Hitch(SceneObject& trailer);
};

}  // namespace tarvik
