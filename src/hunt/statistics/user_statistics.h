#pragma once

#include "data/app/singletone_behaviour.h"
#include "hunt/wildlife/animal_type.h"

namespace tarvik {

class Animal;

/// Counts the animals of each kind that the player has ever shot. It outlives its scene, and a
/// newcomer takes over from it.
class UserStatistics : public SingletoneBehaviour<UserStatistics> {
 public:
  static constexpr std::string_view PREFS_TAG = "statistics";

  static int GetKilledAnimals(AnimalType type);
  static void AddKilledAnimals(AnimalType type);

 private:
  void OnCreate() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;
  void OnAnimalKilled(Animal& animal);
};

}  // namespace tarvik
