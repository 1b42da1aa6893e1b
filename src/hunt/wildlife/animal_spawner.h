#pragma once

#include "platform/scene/component.h"

namespace tarvik {

/// Marks the object under which a spawner keeps its animals.
class AnimalsContainer : public Component {};

/// A list of places. A spawner uses the children of its object instead.
class SpawnPoints : public Component {
 public:
  std::vector<Ref<SceneObject>> spawnPoints;
};

/// Fills the level with animals when the hunt starts, and tops it up as they are taken. It needs an
/// `AnimalsContainer` and a `SpawnPoints` below it. Online only the master client spawns.
class AnimalSpawner : public Component {
 public:
  int id = 0;  ///< unique in the level; online an animal finds its spawner by it
  int updatePopulationSeconds = 30;
  std::vector<Template> templates;  ///< one is drawn for each animal
  /// How many it starts with, and the count of the whole scene's animals below which it tops up.
  int maxSceneCount = 1;
  std::string AnimalFolder = "Animals/";  ///< where peers find the templates

  bool SpawnCondition() const;
  void StartSpawn();
  /// Files an animal under this spawner, and so into its zone.
  void AddToPool(SceneObject& animal);
  /// The animals of the whole scene, dead ones included until they are caught.
  static int ActiveCount();

 private:
  void OnCreate() override;
  void OnEnable() override;
  void OnDisable() override { StopAllRoutines(); }

  Routine UpdatePopulation();
  void Spawn();
  Ref<SceneObject> Create();

  Ref<SceneObject> container;
  Ref<SceneObject> points;
};

}  // namespace tarvik
