/*
 * Boils the manifolds of a step down to one contact for each pair of colliders, then compares them
 * with those of the step before to tell what began, lasts or ended. Both lists stay sorted by key,
 * which the searches in `Report` rely on. Each `Gather` needs its `Report` before the next one, or
 * beginnings and ends are lost.
 */
#include "platform/physics/detail/contacts.h"

#include <BulletCollision/BroadphaseCollision/btDispatcher.h>
#include <BulletCollision/CollisionShapes/btCompoundShape.h>
#include <BulletCollision/NarrowPhaseCollision/btPersistentManifold.h>

#include "platform/physics/detail/fixture.h"

namespace tarvik::detail {
namespace {

Fixture* FixtureAt(const btCollisionObject& object, int child) {
  const btCollisionShape* shape = object.getCollisionShape();
  if (!shape->isCompound()) return Fixture::Of(*shape);
  const auto& compound = static_cast<const btCompoundShape&>(*shape);
  // The shapes in a compound carry the fixture pointers, not the compound itself. Bullet may give
  // -1 for the child, which the clamp turns into the first one.
  return Fixture::Of(
      *compound.getChildShape(std::clamp(child, 0, compound.getNumChildShapes() - 1)));
}

void TellBoth(Collision collision, void (Component::*notice)(const Collision&)) {
  for (int side = 0; side < 2; ++side) {
    // Checked anew for each side, since the notice to the first may have switched off or destroyed
    // the second.
    if (collision.ownCollider && collision.ownCollider->IsActiveAndEnabled()) {
      collision.body =
          collision.collider ? Fixture::Of(*collision.collider).Owner() : Ref<Rigidbody>();
      NotifyOwners(*collision.ownCollider, [&](Component& to) { (to.*notice)(collision); });
    }
    std::swap(collision.collider, collision.ownCollider);
    collision.normal = -collision.normal;
    collision.relativeVelocity = -collision.relativeVelocity;
  }
}

}  // namespace

void Contacts::Gather(btDispatcher& dispatcher) {
  std::swap(now, before);
  now.clear();
  for (int m = 0; m < dispatcher.getNumManifolds(); ++m) {
    const btPersistentManifold& manifold = *dispatcher.getManifoldByIndexInternal(m);
    const btManifoldPoint* deepest = nullptr;
    for (int p = 0; p < manifold.getNumContacts(); ++p) {
      const btManifoldPoint& point = manifold.getContactPoint(p);
      if (!deepest || point.getDistance() < deepest->getDistance()) deepest = &point;
    }
    if (!deepest) continue;
    const Fixture* own = FixtureAt(*manifold.getBody0(), deepest->m_index0);
    const Fixture* other = FixtureAt(*manifold.getBody1(), deepest->m_index1);
    const Vec3 point = FromBullet(deepest->getPositionWorldOnB());
    Vec3 normal = FromBullet(deepest->m_normalWorldOnB);
    // Bullet may list the two in either order. Sorting by age gives a pair the same key at every
    // step: serials 7 and 3 become (3, 7), with the normal turned round.
    if (other->serial < own->serial) {
      std::swap(own, other);
      normal = -normal;
    }
    now.push_back({{own->serial, other->serial},
                   deepest->getDistance(),
                   manifold.getBody0()->isActive() || manifold.getBody1()->isActive(),
                   {other->collider, nullptr, own->collider, point, normal,
                    other->VelocityBeforeStep(point) - own->VelocityBeforeStep(point)}});
  }
  // A pair can have several manifolds. With distance as the second criterion, the deepest comes
  // first and is the one that `unique` keeps: of -0.01 and -0.03, the latter.
  std::ranges::sort(now, {}, [](const Contact& c) { return std::pair(c.key, c.distance); });
  const auto repeats = std::ranges::unique(now, {}, &Contact::key);
  now.erase(repeats.begin(), repeats.end());
}

void Contacts::Report() {
  for (const Contact& contact : now) {
    if (!std::ranges::binary_search(before, contact.key, {}, &Contact::key)) {
      TellBoth(contact.collision, &Component::OnCollisionEnter);
    } else if (contact.awake) {
      // A pair that has fallen asleep gets no stay notices, but it remains in the list and so gets
      // no exit either.
      TellBoth(contact.collision, &Component::OnCollisionStay);
    }
  }
  for (const Contact& contact : before) {
    if (std::ranges::binary_search(now, contact.key, {}, &Contact::key)) continue;
    TellBoth({contact.collision.collider, nullptr, contact.collision.ownCollider},
             &Component::OnCollisionExit);
  }
}

}  // namespace tarvik::detail
