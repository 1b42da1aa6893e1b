/*
 * Each physics step casts a ray ahead of the bullet; the first hit destroys it and goes either to
 * the animal zone struck or, for anything else, to the global bullet-drop event.
 */
#include "hunt/weapons/bullet.h"

#include "hunt/events/global_events.h"
#include "hunt/wildlife/animal_hit.h"
#include "platform/physics/physics.h"
#include "platform/physics/rigidbody.h"

namespace tarvik {
namespace {

void ShowImpact(const Template& effect, const RayHit& hit) {
  if (effect) Instantiate(effect, {hit.point, LookRotation(hit.normal)});
}

}  // namespace

void Bullet::OnEnable() { Object().Destroy(lifeTime); }

void Bullet::OnPhysicsStep() {
  if (wasHit) return;
  const Rigidbody& body = Object().Get<Rigidbody>();
  const auto hit =
      Physics::CastRay({body.Position(), Object().Forward()}, forwardRayWidth, collisionMask);
  if (!hit) return;

  // Set at once, so that a further physics step before the object is gone cannot report a second
  // hit.
  wasHit = true;
  Object().Destroy();
  if (const auto zone = hit->collider->Object().Get<AnimalHit>()) {
    zone->OnHit(*this, body.Velocity());
    ShowImpact(hitParticle, *hit);
  } else {
    ShowImpact(groundHitParticle, *hit);
    GlobalEvents::OnBulletDrop(owner, *this, hit->point);
  }
}

}  // namespace tarvik
