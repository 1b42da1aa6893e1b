#pragma once

#include <memory>
#include <string>
#include <vector>

#include "hunt/weapons/gun_behaviour.h"
#include "platform/math/shapes.h"

namespace tarvik {

class AudioClip;
class AudioSource;
class Camera;
class CapsuleController;
class ClipPlayer;
class FPSController;

/// The older gun, with a chamber and a bolt that it works by itself. It hangs below the player's
/// look, and its clips are played by the `ClipPlayer` on its object.
class Gun : public GunBehaviour {
 public:
  enum class GunType { SEMI_AUTO, AUTO, ROLLING_SHUTTER };

  bool Active = true;
  Template bullet;
  Template Shell;
  Ref<SceneObject> ShellSpawn;
  int damage = 10;
  float bulletSpeed = 50000;  ///< newtons, for one physics step
  float FireRate = 0.2f;      ///< least seconds between two shots
  float shootSoundDistance = 1000;
  GunType gunType = GunType::ROLLING_SHUTTER;
  bool HideGunWhileZooming = true;
  bool InfinityAmmo = true;  ///< reloading takes nothing from the pack
  int ClipSize = 30;
  int Clip = 30;
  int AmmoPack = 90;
  int AmmoIn = 1;  ///< in the chamber
  int IndexZoom = 0;
  bool Zooming = false;
  int BulletNum = 1;
  int Spread = 0;                ///< thousandths of the distance
  float KickPowerVertical = 10;  ///< degrees
  float KickPowerHorizontal = 10;
  float CooldownTime = 0.8f;  ///< seconds from a shot to the bolt
  float BoltTime = 0.35f;     ///< seconds from the bolt's start to the shell
  std::vector<float> ZoomFOVLists;
  std::string IdlePose = "Idle", ShootPose = "Shoot", ReloadPose = "Reload", BoltPose = "Bolt";
  std::shared_ptr<AudioClip> SoundGunFire, SoundBoltEnd, SoundBoltStart, SoundReloadStart,
      SoundReloadEnd;
  Ref<Camera> NormalCamera;

  int GetDamage() const override { return damage; }
  float GetShootSoundDistance() const override { return shootSoundDistance; }
  /// A field of view in degrees; the normal one for a gun without a scope.
  float GetZoomFactor() const override;

  void Shoot();
  void Reload();
  /// The gun's visibility is left to the frame, which hides it while zooming only when
  /// `HideGunWhileZooming` is set; shown only while zooming, it would vanish from the hands.
  void Zoom() { Zooming = !Zooming; }
  /// Only while it is zooming.
  void Zoom(bool z) { Zooming = Zooming && z; }
  void ZoomDelta(int plus);
  void SetActive(bool active);

 private:
  enum class Cycle { Ready, CoolingDown, Bolting, ReloadWanted, Reloading };

  void OnCreate() override;
  void OnStart() override;
  void OnFrame() override;
  void OnPhysicsStep() override;

  void LaunchBullet();
  void ThrowShell();
  void Enter(Cycle next);
  void RunCycle();
  void StartBolt();
  void WorkBolt();
  bool CanReload() const;
  void StartReloading();
  void FinishReloading();
  void JoltScope(float roll, float kick);
  void Play(const std::shared_ptr<AudioClip>& sound);

  Cycle cycle = Cycle::Ready;
  float cycleTime = 0;  ///< seconds in it
  bool boltout = false;
  float lastShot = -kInfinity;
  Vec3 idlePosition = kZero;
  Vec3 idleAngles = kZero;
  float normalFov = 60;
  Ref<FPSController> look;
  Ref<CapsuleController> feet;
  Ref<ClipPlayer> animation;
  Ref<AudioSource> audio;
};

}  // namespace tarvik
