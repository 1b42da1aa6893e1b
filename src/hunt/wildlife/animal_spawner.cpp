/*
 * Keeps the scene stocked with animals: StartSpawn makes a batch of maxSceneCount, and a timed
 * routine adds one whenever the count is short. Both go through Spawn, which has Create make the
 * animal and then moves it to a random child of the points object. SpawnCondition guards both
 * ways.
 */
#include "hunt/wildlife/animal_spawner.h"

#include <algorithm>

#include "data/save/game_data.h"
#include "hunt/wildlife/animal.h"
#include "platform/math/random.h"
#include "platform/net/network.h"

namespace tarvik {

void AnimalSpawner::OnCreate() {
  container = Object().GetInChildren<AnimalsContainer>()->Object();
  points = Object().GetInChildren<SpawnPoints>()->Object();
}

void AnimalSpawner::OnEnable() {
  if (!GameData::IsOnline()) StartSpawn();
  StartRoutine(UpdatePopulation());
}

bool AnimalSpawner::SpawnCondition() const { return !GameData::IsOnline() || Net().IsMaster(); }

void AnimalSpawner::StartSpawn() {
  if (!SpawnCondition()) return;
  for (int i = 0; i < maxSceneCount; ++i) Spawn();
}

void AnimalSpawner::AddToPool(SceneObject& animal) { animal.SetParent(container); }

int AnimalSpawner::ActiveCount() {
  return std::ranges::count_if(FindAll<Animal>(),
                               [](const Animal& animal) { return animal.IsEnabled(); });
}

// The condition is tested anew each round, so a client that becomes master takes over the topping
// up. A round adds one animal at most: with 3 missing and 30 seconds a round, 90 seconds pass
// before the scene is full.
Routine AnimalSpawner::UpdatePopulation() {
  while (true) {
    co_await Seconds(updatePopulationSeconds);
    if (!GameData::IsOnline()) {
      // Offline a caught animal is only hidden, and a long hunt would pile them up.
      for (SceneObject& animal : container->Children()) {
        if (!animal.IsActiveSelf()) animal.Destroy();
      }
    }
    if (SpawnCondition() && ActiveCount() < maxSceneCount) Spawn();
  }
}

void AnimalSpawner::Spawn() {
  const Ref<SceneObject> animal = Create();
  if (!animal) return;
  animal->SetActive(true);
  const int count = points->ChildCount();
  animal->SetPosition(count == 0 ? kZero : points->Child(Random().Int(0, count)).Position());
  // Until its first walk an animal faces its target, which would be the world's origin for all.
  const Vec3 heading = Euler(0, Random().Float(0, 360), 0) * kForward;
  if (const auto behaviour = animal->Get<Animal>())
    behaviour->targetPosition = animal->Position() + heading * 5.f;
}

// Returns none without templates, and Spawn then does nothing. The place given online is
// provisional, since Spawn sets the position right afterwards.
Ref<SceneObject> AnimalSpawner::Create() {
  if (templates.empty()) return {};
  const Template& recipe = templates[Random().Int(0, templates.size())];
  if (!GameData::IsOnline()) return Instantiate(recipe, container);
  return Net().InstantiateForRoom(AnimalFolder + recipe.name,
                                  {container->Position() + kUp * 5.f, container->Rotation()},
                                  {NetValue(id)});
}

}  // namespace tarvik
