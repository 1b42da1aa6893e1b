#pragma once

#include "platform/scene/component.h"

namespace tarvik {

class Animal;

/// Counts shot animals towards the achievements of their group while it is enabled.
class PlayGamesAchievements : public Component {
  void OnEnable() override;
  void OnDisable() override;
  void OnAnimalKilled(Animal& animal);
};

}  // namespace tarvik
