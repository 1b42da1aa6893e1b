// The half of `Animal` that looks around, chooses where to go and bites.

#include <algorithm>

#include "hunt/traps/animal_lure.h"
#include "hunt/wildlife/animal.h"
#include "hunt/wildlife/animal_zones.h"
#include "hunt/wildlife/attack_entity.h"
#include "platform/core/log.h"
#include "platform/math/random.h"
#include "platform/physics/physics.h"
#include "platform/physics/terrain.h"

namespace tarvik {

using enum Animal::AnimalStage;

namespace {

constexpr float kArrivalDistance = 10;  ///< metres from a destination at which the next is chosen
constexpr float kFramesBetweenChecks = 20;
constexpr float kFlightSpread = 45;  ///< degrees to either side of straight away
// Both exceed kArrivalDistance, or a flight would count as finished where it starts.
constexpr float kShortestFlight = 20, kLongestFlight = 40;  ///< metres
constexpr float kBiteWindUp = 0.3f, kBiteRecovery = 0.7f;   ///< seconds

}  // namespace

// One overlap with the widest range serves all three, by default max(20, 5, 40) = 40 metres, and
// Notice then applies each range itself. In a do-while `continue` jumps to the condition, so the
// loop still ends for a dead animal.
Routine Animal::UpdateBehaviour() {
  lureNear = nullptr;
  escapeTarget = nullptr;
  do {
    co_await Seconds(updateBehaviourTime);
    if (!useOverlap || IsDead() || !IsInteracive()) continue;
    const float overlapRange = std::max({attackRange, escapeRange, lureRange});
    const LayerMask noticed = escapeLayerMask | attackLayerMask | lureLayerMask;
    for (Collider& collider : Physics::Overlap(Object().Position(), overlapRange, noticed)) {
      Notice(collider.Object());
    }
  } while (currentStage && !IsDead());
}

void Animal::Notice(SceneObject& other) {
  const float distance = Distance(Object().Position(), other.Position());
  if (escapeLayerMask.Contains(other.Layer()) && !attackEntity && distance < escapeRange) {
    ChangeStage(ESCAPE);
    escapeTarget = other;
  }
  if (canAttack && attackLayerMask.Contains(other.Layer()) && distance < attackRange) {
    if (const auto entity = other.Get<AttackEntity>(); entity && WantsToAttack(entity)) {
      attackEntity = entity;
      // At once, or the first physics step would measure its distance to an old destination.
      targetPosition = other.Position();
      ChangeStage(ATTACK_IDLE);
    }
  }
  if (canBeLured && !lureNear && lureLayerMask.Contains(other.Layer()) && distance < lureRange) {
    lureNear = other.Get<AnimalLure>();
  }
}

// Whatever is not an animal is treated as a player here. With an empty attackAnimals no animal is
// prey.
bool Animal::WantsToAttack(AttackEntity& entity) const {
  if (entity.IsDead()) return false;
  if (const auto prey = Ref<AttackEntity>(entity).As<AnimalAttackEntity>()) {
    return std::ranges::count(attackAnimals, prey->type) > 0;
  }
  return canAttackPlayer && entity.IsEnabled();
}

Routine Animal::CheckTargetPosition() {
  co_await NextFrame();
  while (true) {
    if ((IsIn(WALK) || IsIn(RUN) || IsIn(ESCAPE)) && DistanceToTarget() < kArrivalDistance)
      UpdateTargetPosition();
    // At 0.02 seconds a frame this waits 0.4 seconds, so the check comes about every twenty
    // frames.
    co_await Seconds(kFramesBetweenChecks * Time::Delta());
  }
}

void Animal::UpdateTargetPosition() {
  if (!animalZone) animalZone = Object().GetInParents<AnimalZone>();
  targetPosition = ChooseDestination();
  // Replaces the height that came with the destination, including the 50 of the fallback without a
  // zone, so a kind that flies need only override TargetHeight.
  targetPosition.y = TargetHeight(targetPosition);
}

Vec3 Animal::ChooseDestination() {
  if (!IsIn(ESCAPE) && lureNear && lureNear->IsActive()) return lureNear->Object().Position();
  if (!animalZone) {
    Log::Error("Animal " + Object().name + " not in zone");
    const int x = Random().Int(minWorldX, maxWorldX);
    return Vec3(x, 50, Random().Int(minWorldZ, maxWorldZ));
  }
  if (!escapeTarget) return animalZone->RandomPosition();

  const Vec3 position = Object().Position();
  const Quat swerve = AngleAxis(Random().Float(-kFlightSpread, kFlightSpread), kUp);
  const Vec3 away = swerve * Normalized(position - escapeTarget->Position());
  // With the animal at x = 4, escapeTarget at x = 0, no swerve and a length of 30, the destination
  // is x = 34. It is not held to the zone, so a flight may lead out of it.
  return position + away * Random().Float(kShortestFlight, kLongestFlight);
}

float Animal::GroundHeight(Vec3 point) const { return terrain ? terrain->HeightAt(point) : 0; }

// Each round lasts 1 second and its bite falls 0.3 seconds in. The target is tested after the
// wind-up because it may have gone by then.
Routine Animal::AttackLoop() {
  co_await NextFrame();
  do {
    co_await Seconds(kBiteWindUp);
    if (attackEntity && attackEntity->IsEnabled()) {
      attackEntity->ApplyDamage(attackDamage, Object());
    } else {
      attackEntity = nullptr;
    }
    co_await Seconds(kBiteRecovery);
  } while (UpdateAttackTarget());
}

// False ends AttackLoop once the target is out of reach. With the default attackMeeleeRange a
// target at 4 metres is bitten again, and one at 4.1 is chased.
bool Animal::UpdateAttackTarget() {
  if (!IsIn(ATTACK) || DistanceToTarget() <= attackMeeleeRange) return true;
  ChangeStage(ATTACK_RUN);
  return false;
}

}  // namespace tarvik
