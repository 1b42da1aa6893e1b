#pragma once

#include <string>

#include "platform/scene/component.h"

namespace tarvik {

class Animal;
class AnimalZone;

/// Decides whether the yeti is abroad in this hunt, and at which of the `SpawnPoints` below it.
/// Once caught he never comes again.
class Yeti : public Component {
 public:
  std::string prefsTag = "yeti_finded";
  float spawnChance = 0.0001f;
  bool spawnAlways = false;
  Ref<Animal> yetiAnimal;
  Ref<AnimalZone> range;  ///< if set, it is centred on where he appears

  bool Killed() const;
  void SetKilled(bool value);

 private:
  void OnEnable() override;
  void OnDisable() override;
  void OnAnimalPickedUp(Animal& animal);
};

}  // namespace tarvik
