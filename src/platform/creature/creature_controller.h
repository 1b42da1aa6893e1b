#pragma once

#include <algorithm>

#include "platform/scene/component.h"

namespace tarvik {

/// The health of a creature that is not one of the game's own animals.
class CreatureController : public Component {
 public:
  float health = 100;
  Event<> onDied;

  void TakeDamage(float amount) {
    if (health <= 0) return;
    health = std::max(health - amount, 0.f);
    if (health == 0) onDied.Raise();
  }
};

}  // namespace tarvik
