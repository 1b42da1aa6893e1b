/*
 * Turns a held trigger into shots, reloads and zoom for the gun in hand. Fire starts the shoot
 * loop, which calls Shoot repeatedly for an automatic and once a press for the rest, until
 * release, a reload or lowering stops it. Shoot launches the bullets and spends a cartridge or, on
 * an empty clip, may hand over to Reload. Zoom changes end in ShowZoom, which tells listeners and
 * swaps gun and overlay, while OnFrame eases the camera and the model towards the zoom state.
 * FPSmotor and the camera must be set before a shot.
 */
#include "hunt/weapons/gun_v2.h"

#include <algorithm>

#include "hunt/events/global_events.h"
#include "hunt/player/fps_controller.h"
#include "hunt/utility/scene_helpers.h"
#include "hunt/weapons/bullet.h"
#include "platform/animation/animator.h"
#include "platform/audio/audio_source.h"
#include "platform/math/random.h"
#include "platform/physics/rigidbody.h"
#include "platform/render/camera.h"
#include "platform/render/particle_system.h"

namespace tarvik {

void GunV2::OnCreate() {
  if (fireParticleTemplate) {
    BuildWhole([this] {
      flash = Instantiate(fireParticleTemplate, fireParticleContainer).SetActive(false);
      // A controller plays its particles on enabling, so Shoot can restart the whole flash by
      // switching it off and on.
      for (ParticleSystem& particles : flash->GetAllInChildren<ParticleSystem>()) {
        particles.Object().Add<ParticleSystemController>();
      }
    });
  }
  animator = Object().GetInChildren<Animator>();
  if (animator) idlePose = {animator->Object().LocalPosition(), animator->Object().LocalRotation()};
}

void GunV2::OnEnable() {
  if (!fireSource) InstantiateAudio();
  FPSmotor = Object().GetInParents<FPSController>();
  zooming = false;
  currentZoom = 0;
  shootLoop = ShootLoop();
}

void GunV2::OnDisable() {
  StopAllRoutines();
  // The routine that would have ended the reload is stopped, and its flag left set would block
  // firing and reloading from then on.
  isFiring = isReloading = false;
}

void GunV2::InstantiateAudio() {
  SceneObject& holder = Object().AddChild("Audio");
  const auto sourceFor = [&](const std::shared_ptr<AudioClip>& sound,
                             float volume) -> AudioSource& {
    SceneObject& object = templateAudio ? Instantiate(templateAudio, holder) : holder.AddChild("");
    object.name = sound ? sound->Name() : "NONE";
    AudioSource& source = object.GetOrAdd<AudioSource>();
    source.clip = sound;
    source.volume = volume;
    return source;
  };
  fireSource = sourceFor(soundFire, soundFireVolume);
  reloadSource = sourceFor(soundReloadClip, soundReloadClipVolume);
  shutterSource = sourceFor(soundRollingShutter, soundRollingShutterVolume);
  zoomSource = sourceFor(soundChangeZoomFactor, soundChangeZoomFactorVolume);
}

void GunV2::SetCamera(IdleCamera& marker) {
  camera = marker.Object().Get<Camera>();
  camera->fieldOfView = idleCameraFOV;
}

void GunV2::Fire(bool fire) {
  if (fire) {
    if (IsReady() && IsActiveAndEnabled()) PullTrigger();
    return;
  }
  // A trigger that the animator has yet to see is left to it, or a quick tap would not recoil.
  if (animator && stageTimer > 0.1f) animator->ResetTrigger(fireTrigger);
  // Release also clears isShotDone, without which a bolt action or semi-automatic would not be
  // ready again.
  StopFiring();
  RestAnimator();
}

void GunV2::PullTrigger() {
  const bool automatic = shutterType == ShutterType::AUTO;
  const bool loaded = clip > 0 || infinityClip;
  isFiring = true;
  if (animator && loaded)
    automatic ? animator->SetInt(stateTag, fireAnimState) : animator->SetTrigger(fireTrigger);
  // Started even with an empty clip, because it is Shoot that turns the press into a reload.
  StartRoutine(shootLoop);
  if (!loaded) {
    fireSource->PlayOnce(soundFireDry);
  } else if (shutterType == ShutterType::ROLLING) {
    shutterSource->Play();
  }
}

void GunV2::StopFiring() {
  isFiring = isShotDone = false;
  StopRoutine(shootLoop);
}

void GunV2::RestAnimator() {
  if (animator)
    animator->SetInt(
        stateTag, zooming && scopeType == ScopeType::SIGHT ? zoomInScopeAnimState : idleAnimState);
}

Routine GunV2::ShootLoop() {
  co_await NextFrame();
  while (true) {
    if (shutterType == ShutterType::AUTO || !isShotDone) {
      Shoot();
      stageTimer = 0;
    }
    // Also when an empty clip has turned the shot into a reload: the held trigger is spent.
    isShotDone = true;
    // A rate of 600 a minute waits 0.1 seconds. Guns that are not automatic go on looping without
    // a shot until release.
    co_await Seconds(60 / fireRate);
  }
}

void GunV2::Shoot() {
  if (clip <= 0 && !infinityClip) {
    RestAnimator();
    return autoReload ? Reload() : fireSource->PlayOnce(soundFireDry);
  }
  if (flash && (!zooming || scopeType == ScopeType::SIGHT)) flash->SetActive(false).SetActive(true);
  onShot.Raise();
  for (int i = 0; i < bulletsPerShot; ++i) LaunchBullet();
  FPSmotor->Stun(kickPowerVertical, kickPowerHorizontal);
  fireSource->PlayOnce(soundFire);
  GlobalEvents::OnShoot(*this, Object().Position());

  if (!infinityClip) {
    --clip;
    // With 4 left in the clip and 7 spare, 11 is saved; the split itself is not.
    if (!infinityPack) State->SetAmmo(pack + clip);
  }
  // Only a bolt action delays its shell, until the bolt is worked, and it throws none once the
  // clip is empty.
  if (shutterType != ShutterType::ROLLING) {
    StartRoutine(ThrowSleeve(0));
  } else if (clip > 0) {
    StartRoutine(ThrowSleeve(rollingShutterTime));
  }
}

SceneObject& GunV2::GetBulletSpawnPosition() const { return camera->Object(); }

Vec3 GunV2::GetBulletForwardDirection() const {
  Vec3 direction = GetBulletSpawnPosition().Forward();
  // Each axis is shifted on its own, and anew for each bullet: a spread of 0.5 moves it by up to
  // 0.05.
  for (int axis = 0; axis < 3; ++axis) direction[axis] += Random().Float(-spread, spread) * 0.1f;
  return direction;
}

void GunV2::LaunchBullet() {
  SceneObject& object = Instantiate(bulletTemplate, {GetBulletSpawnPosition().Position(),
                                                     LookRotation(GetBulletForwardDirection())});
  if (const auto bullet = object.Get<Bullet>()) {
    bullet->SetOwner(*this);
    object.Get<Rigidbody>()->AddForce(object.Forward() * bulletForce);
  }
}

Routine GunV2::ThrowSleeve(float delay) {
  co_await Seconds(delay);
  if (!sleeveTemplate) co_return;
  // The spawn point is read after the delay, so the shell appears where the gun is by then.
  const Ref<Rigidbody> body =
      Instantiate(sleeveTemplate, sleeveSpawnPoint->WorldPose()).Get<Rigidbody>();
  if (body) body->AddImpulse(sleeveForce);
}

void GunV2::Reload() {
  if (isReloading || (pack <= 0 && !infinityPack) || !IsActiveAndEnabled()) return;
  if (!reloadingInScope && zoomEnabled) ResetZoom();
  // A trigger held through a reload asked for fires again when it ends. When an empty clip has
  // turned a shot into this reload, the shoot loop marks the held trigger spent after it returns.
  StopFiring();
  StartRoutine(ReloadRoutine());
}

Routine GunV2::ReloadRoutine() {
  isReloading = true;
  OnStartReloading();
  // Cartridges move only after this wait, so a reload broken off by Lower or disabling leaves clip
  // and pack as they were.
  co_await Seconds(reloadingTime);
  OnFinishReloading();
  isReloading = false;
}

void GunV2::OnStartReloading() {
  RestAnimator();
  if (animator) animator->SetTrigger(reloadTrigger);
  reloadSource->PlayOnce(soundReloadClip);
  onReloading.Raise(true);
}

void GunV2::OnFinishReloading() {
  // Clip size 5, clip 2 and pack 2 move 2, giving 4 and 0. The sum is unchanged, so nothing needs
  // saving.
  const int moved = infinityPack ? clipSize - clip : std::min(clipSize - clip, pack);
  clip += moved;
  if (!infinityPack) pack -= moved;
  if (animator) animator->ResetTrigger(reloadTrigger);
  onReloading.Raise(false);
}

void GunV2::SetZooming(bool value) {
  if (!CanZoom()) return;
  zooming = value;
  ShowZoom();
}

void GunV2::Lower() {
  StopFiring();
  StopAllRoutines();
  // Listeners hear of an end only if a reload was under way, since its stopped routine can no
  // longer tell them.
  if (std::exchange(isReloading, false)) onReloading.Raise(false);
  ResetZoom();
}

void GunV2::ResetZoom() {
  currentZoom = 0;
  zooming = false;
  ShowZoom();
}

void GunV2::ShowZoom() {
  onAiming.Raise(zooming);
  const bool throughScope = zooming && scopeType == ScopeType::OPTICAL;
  if (scope) scope->Object().SetActive(throughScope);
  FPSmotor->SetGunVisible(!throughScope);
  if (scopeType == ScopeType::SIGHT) RestAnimator();
}

void GunV2::ChangeZoomFactor() {
  if (!CanZoom()) return;
  // With three factors the index goes 0, 1, 2 and back to 0, which is unzoomed; the list must not
  // be empty.
  currentZoom = (currentZoom + 1) % zoomFactors.size();
  zoomSource->Play();
  SetZooming(currentZoom > 0);
}

void GunV2::OnFrame() {
  stageTimer += Time::Delta();
  FPSmotor->Noise = zooming;
  // At 60 frames a second this closes about a sixth of the remaining gap each frame. An idle view
  // of 60 degrees at a factor of 4 heads for 15.
  const float share = 10 * Time::Delta();
  if (camera)
    camera->fieldOfView =
        Lerp(camera->fieldOfView, idleCameraFOV / (zooming ? GetZoomFactor() : 1), share);

  if (!animator) return;
  Pose wanted = idlePose;
  if (zooming && scopeType == ScopeType::SIGHT && animatorInSightTransform) {
    wanted = {animatorInSightTransform->LocalPosition(), animatorInSightTransform->LocalRotation()};
  }
  SceneObject& rig = animator->Object();
  rig.SetLocalPosition(Lerp(rig.LocalPosition(), wanted.position, share));
  rig.SetLocalRotation(Lerp(rig.LocalRotation(), wanted.rotation, share));
}

}  // namespace tarvik
