/*
 * Keeps a saved kill count for each kind, raised by one when the global kill event arrives. The
 * counts are read and written through PlayerInfo, so the object holds none itself and a change of
 * instance loses nothing.
 */
#include "hunt/statistics/user_statistics.h"

#include <algorithm>
#include <limits>

#include "data/save/player_info.h"
#include "hunt/events/global_events.h"
#include "hunt/wildlife/animal.h"
#include "platform/core/format.h"

namespace tarvik {
namespace {

std::string NameOfCount(AnimalType type) {
  return Format("{0}_{1}", UserStatistics::PREFS_TAG, NameOf(type));
}

}  // namespace

int UserStatistics::GetKilledAnimals(AnimalType type) {
  return PlayerInfo::GetInt(NameOfCount(type));
}

void UserStatistics::AddKilledAnimals(AnimalType type) {
  // The limit is applied before the addition: 4 becomes 5, while the largest int comes out
  // unchanged instead of overflowing.
  PlayerInfo::SetInt(NameOfCount(type),
                     std::min(GetKilledAnimals(type), std::numeric_limits<int>::max() - 1) + 1);
}

void UserStatistics::OnCreate() {
  // Or every kill would count once for each time that its scene has been loaded.
  if (const Ref<UserStatistics> earlier = Instance()) earlier->Object().SetActive(false).Destroy();
  SingletoneBehaviour::OnCreate();
  Object().KeepAcrossScenes();
}

void UserStatistics::OnDestroy() {
  // A counter that has already been replaced skips the base's teardown, which is for the current
  // instance.
  if (Instance() == this) SingletoneBehaviour::OnDestroy();
}

void UserStatistics::OnEnable() {
  GlobalEvents::onAnimalKilled.Add(this, &UserStatistics::OnAnimalKilled);
}
void UserStatistics::OnDisable() { GlobalEvents::onAnimalKilled.RemoveAll(this); }

void UserStatistics::OnAnimalKilled(Animal& animal) { AddKilledAnimals(animal.animalType); }

}  // namespace tarvik
