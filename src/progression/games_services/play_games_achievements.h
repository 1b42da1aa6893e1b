#pragma once

#include "platform/scene/component.h"

namespace tarvik {

class Animal;
class Bullet;

/// Counts shot animals towards the achievements of their group while it is enabled.
class PlayGamesAchievements : public Component {
  void OnEnable() override;
  void OnDisable() override;
  void OnAnimalHit(Animal& animal, Bullet& bullet);
};

}  // namespace tarvik
