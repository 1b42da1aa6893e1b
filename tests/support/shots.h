#pragma once

#include "hunt/wildlife/animal_hit.h"

namespace tarvik {

/// A bullet in flight from `from` towards `at`, as a gun launches one, that deals that damage with
/// no gun behind it. It strikes at the next physics step.
void Shoot(Vec3 from, Vec3 at, int damage);
/// A bullet from ten metres to the animal's side at its last zone of that type (its first body).
void Shoot(Animal& animal, AnimalHit::HitType type, int damage);

}  // namespace tarvik
