#pragma once

#include <string>

#include "platform/scene/component.h"

/// The components that turn what happens into analytics events.
namespace tarvik {

class Animal;
class AttackEntity;
class Bullet;
class GunBehaviour;
class Trap;

/// Reports a hunt's hits, misses, catches and sprung traps while it is enabled.
class OmbrelAnalyticsManager : public Component {
  void OnEnable() override;
  void OnDisable() override;
  void OnAnimalHit(Animal& animal, Bullet& bullet);
  void OnAnimalPickedUp(Animal& animal);
  void OnBulletDrop(Ref<GunBehaviour> gun, Bullet& bullet, Vec3 position);
  void OnTrapActivated(Trap& trap, AttackEntity& entity);
  void OnPlayerHit(Ref<Animal> animal, int damage);
};

/// Reports the clicks of the button on its object.
class GUIAnalyticsButton : public Component {
 public:
  std::string eventName;
  std::string arg;  ///< sent along unless it is empty

  explicit GUIAnalyticsButton(std::string_view eventName = {}, std::string arg = {})
      : eventName(eventName), arg(std::move(arg)) {}

  void OnClick();

 private:
  void OnEnable() override;
  void OnDisable() override;
};

}  // namespace tarvik
