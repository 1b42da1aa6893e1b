/*
 * Follows one quest while enabled. The hunt's global events feed Count, which advances the stored
 * progress and keeps a copy of it, and the interface pass draws from that copy. Once the count is
 * reached the display switches to success, and CompleteQuest collects the reward.
 */
#include "progression/quests/quest_controller.h"

#include <utility>

#include "hunt/events/global_events.h"
#include "hunt/wildlife/animal.h"
#include "hunt/wildlife/attack_entity.h"
#include "platform/core/format.h"
#include "platform/ui/text.h"

namespace tarvik {

using QuestType = Quests::QuestType;

void QuestController::OnEnable() {
  const Quests& quests = Quests::Instance();
  activeQuest = customQuest ? quests.findById(questId) : quests.Running();
  ui.main->SetActive(activeQuest != nullptr);
  if (!activeQuest) {
    Object().SetActive(false);
    return;
  }
  questCompletedCount = activeQuest->CompletedCount();
  ui.success->SetActive(false);
  ui.progressUI->SetActive(true);
  ui.reward->SetText(std::to_string(activeQuest->reward));

  GlobalEvents::onAnimalKilled.Add(this, &QuestController::GlobalEvents_onAnimalKilled);
  GlobalEvents::onAnimalPickedUp.Add(this, &QuestController::GlobalEvents_onAnimalPickedUp);
  GlobalEvents::onTrapActivated.Add(this, &QuestController::GlobalEvents_onTrapActivated);
}

void QuestController::OnDisable() {
  GlobalEvents::onAnimalKilled.RemoveAll(this);
  GlobalEvents::onAnimalPickedUp.RemoveAll(this);
  GlobalEvents::onTrapActivated.RemoveAll(this);
}

void QuestController::OnInterfacePass() {
  if (!activeQuest) return;
  if (questCompletedCount < activeQuest->count) {
    ui.name->SetText(activeQuest->Name());
    ui.progress->SetText(Format("{0} / {1}", questCompletedCount, activeQuest->count));
  } else if (!ui.success->IsActiveSelf()) {
    // The success object's own active flag is the latch: the next pass finds it active and skips
    // this branch. OnEnable hides it to start afresh.
    ui.success->SetActive(true);
    ui.progressUI->SetActive(false);
    ui.name->SetText("");
    ui.progress->SetText("");
  }
}

void QuestController::CompleteQuest() {
  if (!activeQuest) return;
  // The pointer is cleared before the reward is paid, so a second call returns at the check above
  // and cannot pay twice.
  std::exchange(activeQuest, nullptr)->Collect();
  Object().SetActive(false);
}

void QuestController::GlobalEvents_onAnimalKilled(Animal& animal) {
  Count(QuestType::KILL, animal);
}

void QuestController::GlobalEvents_onAnimalPickedUp(Animal& animal) {
  Count(QuestType::CATCH, animal);
}

void QuestController::GlobalEvents_onTrapActivated(Trap&, AttackEntity& entity) {
  const auto* prey = dynamic_cast<AnimalAttackEntity*>(&entity);
  // A trap can go off on something that is no animal, or that survives it; neither counts.
  if (prey && prey->selfAnimal && prey->selfAnimal->IsDead()) {
    Count(QuestType::TRAP_KILL, *prey->selfAnimal);
  }
}

void QuestController::Count(QuestType deed, const Animal& animal) {
  if (!activeQuest || activeQuest->type != deed) return;
  // With an empty target list a KILL or CATCH quest counts nothing, while trap kills skip this
  // check.
  if (deed != QuestType::TRAP_KILL && !activeQuest->Targets(animal.animalType)) return;
  activeQuest->ApplyCount();
  // ApplyCount stops at the needed count, so the copy is read back rather than incremented.
  questCompletedCount = activeQuest->CompletedCount();
}

}  // namespace tarvik
