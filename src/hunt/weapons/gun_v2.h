#pragma once

#include "data/catalogs/hunting_guns_settings.h"
#include "hunt/weapons/gun_behaviour.h"
#include "platform/ui/sprite.h"

namespace tarvik {

class Animator;
class AudioClip;
class AudioSource;
class Camera;
class FPSController;
class Image;
class Text;

/// Marks the camera that a gun shoots from and zooms.
class IdleCamera : public Component {};

/// The overlay that replaces the gun while the player looks through its scope.
class Scope : public Component {
 public:
  Ref<Image> scopeImage;
  Ref<Text> distanceText;
};

/// The gun in the player's hands: its trigger, clip, zoom, sounds and recoil. The fields marked
/// "catalog" are filled in by `GunHanddle`.
class GunV2 : public GunBehaviour {
 public:
  enum class ShutterType {
    ROLLING,  ///< a bolt action
    AUTO,
    SEMI_AUTO,
  };
  enum class ScopeType {
    OPTICAL,  ///< an overlay replaces the gun
    SIGHT,    ///< the gun moves up to the eye
  };

  // Shots.
  ShutterType shutterType = ShutterType::ROLLING;
  Template bulletTemplate;
  float bulletForce = 1000;  ///< newtons, for one physics step
  int bulletsPerShot = 1;
  int damage = 10;            ///< of one bullet; catalog
  float fireRate = 0.2f;      ///< shots a minute; catalog
  float fireAnimTime = 0.2f;  ///< least seconds from a shot to the next press; catalog
  float spread = 0;           ///< catalog
  float shootSoundDistance = 500;
  float kickPowerVertical = 10;  ///< degrees
  float kickPowerHorizontal = 10;
  Template fireParticleTemplate;
  Ref<SceneObject> fireParticleContainer;
  Template sleeveTemplate;
  Ref<SceneObject> sleeveSpawnPoint;
  Vec3 sleeveForce{-300, 100, 0};  ///< an impulse, in the world
  float rollingShutterTime = 1;    ///< seconds until a bolt action throws its shell

  // Ammunition.
  int clipSize = 30;  ///< catalog
  int clip = 0;
  int pack = 0;  ///< spare cartridges
  bool infinityClip = false;
  bool infinityPack = false;
  bool autoReload = true;
  float reloadingTime = 1;  ///< seconds

  // Zoom.
  bool zoomEnabled = false;
  ScopeType scopeType = ScopeType::OPTICAL;
  bool reloadingInScope = true;
  std::vector<float> zoomFactors{1};  ///< the first is unzoomed
  float idleCameraFOV = 60;
  Sprite opticalSightSprite;
  Ref<SceneObject> animatorInSightTransform;

  // The model's animator.
  std::string stateTag = "state";
  int idleAnimState = 0;
  int zoomInScopeAnimState = 1;
  int fireAnimState = 1;
  std::string reloadTrigger = "reload";
  std::string fireTrigger = "fire";

  // Sounds.
  Template templateAudio;  ///< with an audio source; copied for each of the sounds
  std::shared_ptr<AudioClip> soundFire, soundFireDry, soundRollingShutter, soundReloadClip,
      soundChangeZoomFactor;
  float soundFireVolume = 1, soundRollingShutterVolume = 1, soundReloadClipVolume = 1,
        soundChangeZoomFactorVolume = 1;

  const HuntingGunsSettings::GunState* State = nullptr;
  Ref<FPSController> FPSmotor;
  Ref<Scope> scope;

  // What the other players of a room are told.
  Event<> onShot;
  Event<bool> onAiming;
  Event<bool> onReloading;

  bool IsFiring() const { return isFiring; }
  bool IsReloading() const { return isReloading; }
  bool Zooming() const { return zooming; }
  bool CanFire() const { return !isReloading && !isFiring; }
  /// A press would fire now.
  bool IsReady() const {
    return CanFire() &&
           (shutterType == ShutterType::AUTO || (!isShotDone && stageTimer >= fireAnimTime));
  }
  int GetDamage() const override { return damage; }
  float GetShootSoundDistance() const override { return shootSoundDistance; }
  float GetZoomFactor() const override { return zoomFactors.at(currentZoom); }

  void SetCamera(IdleCamera& marker);
  /// The state of the trigger, every frame.
  void Fire(bool fire);
  void Reload();
  void SetZooming(bool value);
  void ChangeZoomState() { SetZooming(!zooming); }
  /// Steps through the zoom factors and back to none.
  void ChangeZoomFactor();
  /// Breaks off its fire, its reload and its zoom, as when the hunter gets into a car or falls.
  void Lower();

 private:
  void OnCreate() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnFrame() override;

  void InstantiateAudio();
  void PullTrigger();
  void StopFiring();
  Routine ShootLoop();
  void Shoot();
  void LaunchBullet();
  SceneObject& GetBulletSpawnPosition() const;
  Vec3 GetBulletForwardDirection() const;
  Routine ThrowSleeve(float delay);
  Routine ReloadRoutine();
  void OnStartReloading();
  void OnFinishReloading();
  bool CanZoom() const { return zoomEnabled && (reloadingInScope || !isReloading); }
  void ResetZoom();
  void ShowZoom();
  void RestAnimator();

  bool isFiring = false;
  bool isShotDone = false;
  bool isReloading = false;
  bool zooming = false;
  size_t currentZoom = 0;
  float stageTimer = 0;  ///< seconds since the last shot
  Routine shootLoop;

  Ref<Camera> camera;
  Ref<Animator> animator;
  Pose idlePose;
  Ref<SceneObject> flash;
  Ref<AudioSource> fireSource, reloadSource, shutterSource, zoomSource;
};

}  // namespace tarvik
