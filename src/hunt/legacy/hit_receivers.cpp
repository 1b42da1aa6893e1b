/*
 * Passes a bullet's hit from the body part it struck to the hitter above, which deals the damage
 * and leaves the effects. Each part raises its own event, and the hitter listens to the parts
 * below it while it is enabled.
 */
#include "hunt/legacy/hit_receivers.h"

#include "hunt/legacy/action_camera.h"
#include "hunt/legacy/enemies.h"
#include "platform/core/log.h"
#include "platform/creature/creature_controller.h"
#include "platform/physics/physics.h"

namespace tarvik {
namespace {

constexpr float kHitSoundLife = 3;  ///< seconds

}  // namespace

Ref<SceneObject> Qv_BulletHit::RootObject() const {
  const auto hitter = Object().GetInParents<Qv_HitterMain>();
  return hitter ? &hitter->Object() : nullptr;
}

void Qv_BulletHit::OnHit(const RayHit& hit, Qv_Bullet& bullet) {
  onHit.Raise(*this, hit.point, bullet);
}

// The parts are gathered here, so one added later is not heard until the hitter is enabled again.
void Qv_HitterMain::OnEnable() {
  hitters = Object().GetAllInChildren<Qv_BulletHit>();
  for (Qv_BulletHit& part : hitters) part.onHit.Add(this, &Qv_HitterMain::OnHit);
}

void Qv_HitterMain::OnDisable() {
  for (const Ref<Qv_BulletHit>& part : hitters) {
    // A part may have been destroyed since it was gathered.
    if (part) part->onHit.RemoveAll(this);
  }
}

void Qv_HitterMain::OnHit(Qv_BulletHit& part, Vec3 point, Qv_Bullet& bullet) {
  using enum Qv_BulletHit::HitType;
  const auto enemy = part.Object().GetInParents<Enemy2>();
  if (enemy && (part.hitType == BODY || part.hitType == HAND)) {
    enemy->ApplyDamage(bullet.damage * (part.hitType == HAND ? 3 : 1),
                       bullet.Object().Forward() * bullet.hitForce);
  }
  ShowEffects(part, point, bullet);
  // The creature is looked for on the hitter's own object, whereas Enemy2 is sought from the part
  // upwards. With a multiplier of 2, a bullet of 10 takes 20.
  if (const auto creature = Object().Get<CreatureController>()) {
    Log::Info(Object().name);
    creature->TakeDamage(part.damageMultiplier * bullet.damage);
  }
}

void Qv_HitterMain::ShowEffects(const Qv_BulletHit& part, Vec3 point,
                                const Qv_Bullet& bullet) const {
  if (const Template& spray = part.ParticleHit ? part.ParticleHit : ParticleHit)
    Instantiate(spray, Pose{point});
  // The mark and its duration come from the same source, so a part's DecayDuration counts only if
  // the part has its own DecayFX.
  const HitEffects& mark = part.DecayFX ? static_cast<const HitEffects&>(part) : *this;
  if (mark.DecayFX) {
    Instantiate(mark.DecayFX, {point, LookRotation(bullet.Object().Forward() - kUp * 0.5f)})
        .Destroy(mark.DecayDuration);
  }
  if (bullet.hitSound) Instantiate(bullet.hitSound, Pose{point}).Destroy(kHitSoundLife);
}

}  // namespace tarvik
