#include "hunt/wildlife/animal_hit.h"

#include "hunt/events/global_events.h"
#include "hunt/weapons/bullet.h"
#include "hunt/wildlife/animal.h"
#include "platform/physics/collider.h"
#include "platform/physics/rigidbody.h"

namespace tarvik {

float AnimalHit::DamageFactor(HitType type) {
  if (type == HitType::HEAD) return 3;
  return type == HitType::LEG || type == HitType::HAND ? 0.6f : 1;
}

Ref<Animal> AnimalHit::animal() const { return Object().GetInParents<Animal>(); }

void AnimalHit::OnHit(Bullet& bullet, Vec3 velocity) {
  const Ref<Animal> target = animal();
  // Online the health runs out before the owner's word of the death arrives.
  if (!target || target->IsDead() || target->IsIn(Animal::AnimalStage::DEAD)) return;

  int damage = bullet.Damage();
  if (target->bulletAbsorbValue > 0 && bullet.penetrationValue < target->bulletAbsorbValue) {
    damage =
        static_cast<int>(Clamp01(bullet.penetrationValue - target->bulletAbsorbValue + 1) * damage);
  }
  target->OnHit(type, damage, velocity);
  GlobalEvents::OnAnimalHit(target, bullet);
  // In a room the kill is counted once the owner has named its player.
  if (target->IsDead() && !target->IsShared()) GlobalEvents::OnAnimalKilled(target);
}

void AnimalHit::OnCollisionEnter(const Collision& collision) {
  const Ref<Animal> target = animal();
  const Ref<Rigidbody> other = collision.collider->Object().Get<Rigidbody>();
  // One zone is enough to kill, and the others need not tell the room again.
  if (target && other && !target->IsDead()) target->OnHit(other);
}

}  // namespace tarvik
