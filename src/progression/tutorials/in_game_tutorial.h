#pragma once

#include "data/scenes/scene_transaction.h"
#include "progression/tutorials/tutorial_behaviour.h"

namespace tarvik {

class AttackEntity;
class GameController;
class PlayGamesAchievements;
class QuestController;
class Trap;

/// The guided first hunt. It swaps the level's game for its own, lends the player one trap and
/// endless cartridges, and pays him at the end.
class InGameTutorial : public TutorialBehaviour {
 public:
  static constexpr std::string_view TUTORIAL_TRANSACTION = SceneTransaction::kTutorial;

  Ref<SceneObject> mainObjects;
  Ref<SceneObject> tutorialObjects;
  int moneyReward = 1000;
  int loadSceneOnComplete = 1;

  void StartIfNeed();
  void StartTutorial() override;
  void CompleteTutorial() override;
  /// Loads the hunt again with the lesson from its start, as a player who has died in it expects.
  void Restart();
  /// Loads a hunt scene, which opens with the lesson.
  static void Load(int scene);

  /// Gives back the traps that a guided hunt has put aside, if any. They wait in the save, so they
  /// also outlast one that was broken off.
  static void ReturnTraps();

 private:
  void OnCreate() override;
  void OnStart() override;
  void ShowTutorialObjects(bool shown);
  void CountProgress(bool counted);
  void OnTrapActivated(Trap& trap, AttackEntity& entity);

  Ref<GameController> gameController;
  Ref<QuestController> questUIController;
  Ref<PlayGamesAchievements> achievements;
};

/// Offers the guided hunt in the garage until it has been played through.
class InGameTutorialController : public Component {
 public:
  using BooleanEvent = Event<bool>;

  std::string prefsTag;
  int tutorialScene = 2;
  BooleanEvent onTutorialObjectActive;

  void StartTutorial();

 private:
  void OnEnable() override;
};

}  // namespace tarvik
