#pragma once

#include "platform/scene/component.h"

namespace tarvik {

class Animator;
class AudioClip;
class AudioSource;

/// The numbers are those of a body animator's "GunType".
enum class WeaponType { Pistol, Rifle, Shotgun, Sniper, Fist, Machete };

/// A gun as others see it in a character's hands.
class ThirdPersonWeapon : public Component {
 public:
  WeaponType type = WeaponType::Rifle;
  Ref<SceneObject> leftHandPosition;
  Ref<SceneObject> fireParticle;
  std::shared_ptr<AudioClip> fire;
  Ref<AudioSource> audioSource;

  /// The flash and the sound, each from its start.
  void Shoot();
};

/// Puts guns into the hand of the character that it sits on.
class WeaponSpawner : public Component {
 public:
  struct WeaponSpawnData {
    Vec3 localPosition = kZero;
    Vec3 localRotation = kZero;
    Vec3 localScale = kOne;
    std::string id;  ///< the gun's, in the catalog
  };

  std::vector<WeaponSpawnData> spawnDatas;
  Ref<SceneObject> parent;

  /// None for a gun that the catalog or this character does not know.
  Ref<SceneObject> SpawnWeapon(std::string_view id, int skinID);
  void DestroyGuns();
};

/// Tells a body's animator what it holds: "GunType", "BodyValue" and "BodyValue0" to "BodyValue5".
void SetBodyWeapon(Animator& animator, WeaponType type);

}  // namespace tarvik
