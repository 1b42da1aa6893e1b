/*
 * Moves a bullet by casting a ray over each physics step's full path, 8 metres at speed 400 and
 * 0.02 s, so it cannot skip thin colliders.
 */
#include "hunt/legacy/action_camera.h"

#include "hunt/legacy/hit_receivers.h"
#include "platform/physics/physics.h"

namespace tarvik {

void Qv_Bullet::OnPhysicsStep() {
  if (Object().IsDoomed()) return;
  const float reach = speed * Time::Delta();
  const auto hit = Physics::CastRay({Object().Position(), Object().Forward()}, reach);
  if (!hit) return Object().Move(Object().Forward() * reach);
  if (const auto receiver = hit->collider->Object().Get<Qv_BulletHit>())
    receiver->OnHit(*hit, *this);
  Object().Destroy();
}

}  // namespace tarvik
