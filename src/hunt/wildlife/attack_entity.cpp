/*
 * Lets an animal be hurt and eaten as prey, by passing each request on to the Animal found above
 * the collider when this is enabled.
 */
#include "hunt/wildlife/attack_entity.h"

#include "hunt/wildlife/animal.h"
#include "platform/net/network.h"

namespace tarvik {

void AnimalAttackEntity::OnEnable() {
  selfAnimal = Object().GetInParents<Animal>();
  if (selfAnimal) type = selfAnimal->animalType;
}

bool AnimalAttackEntity::IsDead() const { return selfAnimal->IsIn(Animal::AnimalStage::DEAD); }

void AnimalAttackEntity::ApplyDamage(int damage, SceneObject& attacker) {
  // Whatever isn't itself an animal counts as the player.
  const bool byPlayer = !attacker.Get<Animal>();
  selfAnimal->ApplyDamage(damage, kZero, byPlayer);
}

void AnimalAttackEntity::DestroyEntity() { Net().Destroy(selfAnimal->Object()); }

}  // namespace tarvik
