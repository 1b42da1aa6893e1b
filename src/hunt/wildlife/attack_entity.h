#pragma once

#include "hunt/wildlife/animal_type.h"
#include "platform/scene/component.h"

namespace tarvik {

class Animal;

/// Anything that animals and traps can hurt. It sits on the object of a collider.
class AttackEntity : public Component {
 public:
  virtual bool IsDead() const = 0;
  virtual bool IsActive() const { return Object().IsActive(); }
  virtual void ApplyDamage(int damage, SceneObject& attacker) = 0;
  /// It has been eaten.
  virtual void DestroyEntity() = 0;
};

/// An animal as prey.
class AnimalAttackEntity : public AttackEntity {
 public:
  AnimalType type = AnimalType::Hare;
  Ref<Animal> selfAnimal;

  bool IsDead() const override;
  void ApplyDamage(int damage, SceneObject& attacker) override;
  void DestroyEntity() override;

 private:
  void OnEnable() override;
};

}  // namespace tarvik
