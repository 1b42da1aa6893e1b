/*
 * Makes animals of one kind move and charge as a group. Each member builds its own list of the
 * herd when it is created, and takes the first entry as its leader. Members that are gone stay in
 * the list, so they are tested for presence before use.
 */
#include "hunt/wildlife/herd_animal.h"

#include "hunt/wildlife/animal_zones.h"
#include "hunt/wildlife/attack_entity.h"

namespace tarvik {
namespace {

/// Neither eaten nor caught.
bool IsPresent(Ref<HerdAnimal> member) { return member && member->Object().IsActive(); }

}  // namespace

void HerdAnimal::OnCreate() {
  Animal::OnCreate();
  // Without a zone the whole scene is searched. The list includes this animal, which may therefore
  // be its own leader.
  herdAnimals =
      animalZone ? animalZone->Object().GetAllInChildren<HerdAnimal>() : FindAll<HerdAnimal>();
  std::erase_if(herdAnimals,
                [this](const HerdAnimal& other) { return other.animalType != animalType; });
  if (!herdAnimals.empty()) herdLeader = herdAnimals.front();
}

void HerdAnimal::UpdateTargetPosition() {
  // The leader is at distance 0 from itself, so it roams freely. Once it is gone no other takes
  // its place, and the rest roam freely too.
  if (IsPresent(herdLeader) &&
      Distance(Object().Position(), herdLeader->Object().Position()) > herdRadius) {
    targetPosition = herdLeader->Object().Position();
  } else {
    Animal::UpdateTargetPosition();
  }
}

void HerdAnimal::ChangeStage(AnimalStage newStage) {
  Animal::ChangeStage(newStage);
  // Only a charge that has really begun rallies, so the chain of calls always ends.
  if (newStage != AnimalStage::ATTACK_RUN || !IsIn(newStage) || !attackEntity) return;
  for (const Ref<HerdAnimal>& member : herdAnimals) {
    if (!IsPresent(member) || member->IsIn(newStage)) continue;
    // The prey and its position are set before the stage, because the member's own ChangeStage
    // needs attackEntity to rally in turn.
    member->attackEntity = attackEntity;
    member->targetPosition = attackEntity->Object().Position();
    member->ChangeStage(newStage);
  }
}

}  // namespace tarvik
