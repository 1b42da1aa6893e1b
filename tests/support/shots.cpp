/*
 * Fires a bare bullet along a straight line, or picks a hit zone of an animal and fires at it from
 * the side.
 */
#include "support/shots.h"

#include "hunt/layers.h"
#include "hunt/weapons/bullet.h"
#include "hunt/wildlife/animal.h"
#include "platform/physics/rigidbody.h"

namespace tarvik {

void Shoot(Vec3 from, Vec3 at, int damage) {
  SceneObject& object = SceneObject::Create("Bullet").SetWorldPose({from, LookRotation(at - from)});
  object.Add<Rigidbody>().SetUseGravity(false);
  Bullet& bullet = object.Add<Bullet>();
  bullet.damage = damage;
  bullet.collisionMask = {Layer::Ground, Layer::HitZone};
}

void Shoot(Animal& animal, AnimalHit::HitType type, int damage) {
  Vec3 aim;
  for (AnimalHit& hit : animal.Object().GetAllInChildren<AnimalHit>()) {
    // Here kZero means that no body has been found yet, so the first is kept; for other types a
    // later zone overwrites an earlier one.
    if (hit.type == type && (type != AnimalHit::HitType::BODY || aim == kZero))
      aim = hit.Object().Position();
  }
  Shoot(aim + animal.Object().Right() * 10.f, aim, damage);
}

}  // namespace tarvik
