#pragma once

#include "data/catalogs/cars_settings.h"
#include "platform/scene/component.h"

namespace tarvik {

class Animal;
class AttackEntity;
class Bullet;
class GunBehaviour;
class InteractiveObject;
class Trap;

/// The hub of a hunt: what happens in it is announced here, and what lies within the player's reach
/// is listed here. It must be enabled before the player.
class GlobalEvents : public Component {
 public:
  /// After the damage, so the killing shot finds the animal dead.
  static inline StaticEvent<Animal&, Bullet&> onAnimalHit{};
  /// A kill by the local player's shot. Online it waits for the animal's owner, who decides whose
  /// kill it is, so that two shots in flight at once count once.
  static inline StaticEvent<Animal&> onAnimalKilled{};
  /// Before the animal is taken out of the world.
  static inline StaticEvent<Animal&> onAnimalPickedUp{};
  static inline StaticEvent<Trap&, AttackEntity&> onTrapActivated{};
  static inline StaticEvent<GunBehaviour&, Vec3> onShoot{};
  /// A miss, with the gun if it is still there, and where the bullet struck.
  static inline StaticEvent<Ref<GunBehaviour>, Bullet&, Vec3> onBulletDrop{};
  /// The attacker (none for a trap) and the damage.
  static inline StaticEvent<Ref<Animal>, int> onPlayerHit{};
  static inline StaticEvent<bool> onPlayerInCar{};
  /// The worth of the load, before the trunk is emptied.
  static inline StaticEvent<int> onPlayerUnloadTrunk{};
  static inline StaticEvent<const CarsSettings::CarState&, SceneObject&> onCarSpawned{};
  static inline StaticEvent<const CarsSettings::TrailerState&, SceneObject&> onTrailerSpawned{};

  /// What the catch button could use, in the order it came within reach.
  std::vector<Ref<InteractiveObject>> focusedObjects;

  /// The live hub of the loaded scene, or none.
  static Ref<GlobalEvents> Instance() { return instance; }

  static void OnAnimalHit(Animal& animal, Bullet& bullet) { onAnimalHit.Raise(animal, bullet); }
  static void OnAnimalKilled(Animal& animal) { onAnimalKilled.Raise(animal); }
  static void OnAnimalPickedUp(Animal& animal) { onAnimalPickedUp.Raise(animal); }
  static void OnTrapActivated(Trap& trap, AttackEntity& entity) {
    onTrapActivated.Raise(trap, entity);
  }
  static void OnShoot(GunBehaviour& gun, Vec3 position) { onShoot.Raise(gun, position); }
  static void OnBulletDrop(Ref<GunBehaviour> gun, Bullet& bullet, Vec3 position) {
    onBulletDrop.Raise(gun, bullet, position);
  }
  static void OnPlayerHit(Ref<Animal> animal, int damage) { onPlayerHit.Raise(animal, damage); }
  static void OnPlayerInCar(bool inCar) { onPlayerInCar.Raise(inCar); }
  static void OnPlayerUnloadTrunk(int unloadedCost) { onPlayerUnloadTrunk.Raise(unloadedCost); }
  static void OnCarSpawned(const CarsSettings::CarState& state, SceneObject& car) {
    onCarSpawned.Raise(state, car);
  }
  static void OnTrailerSpawned(const CarsSettings::TrailerState& state, SceneObject& trailer) {
    onTrailerSpawned.Raise(state, trailer);
  }

 private:
  void OnEnable() override;
  void OnDisable() override;

  static inline Ref<GlobalEvents> instance;
};

}  // namespace tarvik
