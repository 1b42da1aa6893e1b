/*
 * Picks random points for animals to roam to, and handles two triggers: one that keeps animals
 * inside the level and one that lets vehicles knock them. Both triggers filter by layer first, and
 * then look for the animal behind the collider.
 */
#include "hunt/wildlife/animal_zones.h"

#include "hunt/wildlife/animal.h"
#include "platform/core/log.h"
#include "platform/math/random.h"
#include "platform/physics/collider.h"
#include "platform/physics/rigidbody.h"

namespace tarvik {
namespace {

constexpr float kRemovalDelay = 1.5f;  ///< seconds
constexpr float kDazeTime = 0.5f;      ///< seconds
constexpr float kKnockMass = 400;      ///< kilograms of the vehicle that go into the knock

}  // namespace

Vec3 AnimalZone::RandomPosition() const { return RandomPointInBox(Vec3(radius)); }

// Draws each axis on its own, so a half size of 200 gives an offset from -200 to 200 on that axis.
Vec3 AnimalZone::RandomPointInBox(Vec3 halfSize) const {
  Vec3 point = Center();
  for (int axis = 0; axis < 3; ++axis)
    point[axis] += Random().Float(-halfSize[axis], halfSize[axis]);
  return point;
}

void AnimalBlockZone::OnTriggerEnter(Collider& other) {
  if (!mask.Contains(other.Object().Layer())) return;
  if (logCollisions)
    Log::Info("ENTER. self: {0} collision {1}", Object().name, other.Object().name);
  const Ref<AnimalHit> zone = other.Object().Get<AnimalHit>();
  const Ref<Animal> animal = zone ? zone->animal() : nullptr;
  if (!animal) return;

  // Only the head kills. A hit on another part of the body just makes the animal change direction.
  if (zone->type == AnimalHit::HitType::HEAD) {
    // Damage of full health, not credited to a player.
    animal->ApplyDamage(animal->maxHealth, kZero, false);
    StartRoutine(Remove(animal));
  } else {
    animal->ChangeDiretion();
  }
}

Routine AnimalBlockZone::Remove(Ref<Animal> animal) {
  co_await Seconds(kRemovalDelay);
  // In the delay the animal may have been destroyed or already taken, so both are checked again
  // before it is removed.
  if (animal && animal->Object().IsActive()) animal->Interact();
}

// The body belongs to the vehicle, somewhere above the trigger. One has to be there, since the
// knock reads its velocity unchecked.
void AnimalAffector::OnCreate() { body = Object().GetInParents<Rigidbody>(); }

void AnimalAffector::OnTriggerEnter(Collider& other) {
  if (!mask.Contains(other.Object().Layer())) return;
  if (const auto animal = other.Object().GetInParents<Animal>()) {
    // The knock is a momentum along the vehicle's course: at 10 metres a second it is 10 * 400 =
    // 4000.
    animal->OnCollisionWithCar(kDazeTime, body->Velocity() * kKnockMass);
  }
}

}  // namespace tarvik
