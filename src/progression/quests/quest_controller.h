#pragma once

#include "platform/scene/component.h"
#include "progression/quests/quests.h"

namespace tarvik {

class Animal;
class AttackEntity;
class Text;
class Trap;

/// Counts a hunt's animals towards the running quest, and shows how far it has come. Without a
/// quest it deactivates its object.
class QuestController : public Component {
 public:
  struct UIHolder {
    Ref<SceneObject> main;
    Ref<SceneObject> success;
    Ref<SceneObject> progressUI;
    Ref<Text> name;
    Ref<Text> progress;
    Ref<Text> reward;
  };

  UIHolder ui;
  bool customQuest = false;  ///< follows `questId` instead of the running quest
  std::string questId;

  /// Pays the reward and puts the display away.
  void CompleteQuest();

 private:
  void OnEnable() override;
  void OnDisable() override;
  void OnInterfacePass() override;

  void GlobalEvents_onAnimalKilled(Animal& animal);
  void GlobalEvents_onAnimalPickedUp(Animal& animal);
  void GlobalEvents_onTrapActivated(Trap&, AttackEntity& entity);
  void Count(Quests::QuestType deed, const Animal& animal);

  const Quests::Quest* activeQuest = nullptr;
  int questCompletedCount = 0;
};

}  // namespace tarvik
