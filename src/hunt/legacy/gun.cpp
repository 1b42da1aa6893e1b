/*
 * Fires a gun and runs what follows each shot. Shoot works only in the Ready state, and RunCycle,
 * called once a frame, leads the gun through cooling down, the bolt and reloading back to Ready.
 * ROLLING_SHUTTER guns spend the round in the chamber and need the bolt to bring the next from the
 * clip; the others keep the chamber full and draw on the clip directly. Apart from this, the
 * physics step eases the gun towards its resting pose, which also raises it after it has been
 * lowered.
 */
#include "hunt/legacy/gun.h"

#include <algorithm>
#include <cmath>

#include "hunt/events/global_events.h"
#include "hunt/player/fps_controller.h"
#include "hunt/weapons/bullet.h"
#include "platform/animation/clip_player.h"
#include "platform/audio/audio_source.h"
#include "platform/core/application.h"
#include "platform/math/random.h"
#include "platform/physics/capsule_controller.h"
#include "platform/physics/rigidbody.h"
#include "platform/render/camera.h"

namespace tarvik {
namespace {

// Seconds.
constexpr float kHandlingTime = 0.9f;  ///< of the bolt, and of a reload
constexpr float kHandlingFade = 0.5f;
constexpr float kShellLife = 5;

}  // namespace

// The resting pose has to be read before the gun is lowered, since OnPhysicsStep eases back to it.
void Gun::OnCreate() {
  idlePosition = Object().LocalPosition();
  idleAngles = Object().LocalEulerAngles();
  Object().SetLocalPosition(idlePosition - kUp);
  if (NormalCamera) normalFov = NormalCamera->fieldOfView;
}

void Gun::OnStart() {
  animation = Object().Get<ClipPlayer>();
  if (animation) animation->alwaysAnimate = true;
  look = Object().GetInParents<FPSController>();
  feet = Object().GetInParents<CapsuleController>();
  audio = Object().Get<AudioSource>();
  Zooming = false;
  AmmoIn = std::min(AmmoIn, 1);
}

float Gun::GetZoomFactor() const {
  return ZoomFOVLists.empty() ? normalFov : ZoomFOVLists.at(IndexZoom);
}

void Gun::Shoot() {
  if (!Active || Time::Now() - lastShot <= FireRate || cycle != Cycle::Ready || AmmoIn <= 0) return;
  lastShot = Time::Now();
  if (look) look->Stun(KickPowerVertical, KickPowerHorizontal);
  Play(SoundGunFire);
  for (int i = 0; i < BulletNum; ++i) LaunchBullet();
  if (animation) animation->Play(ShootPose);

  if (gunType == GunType::ROLLING_SHUTTER) {
    Enter(Cycle::CoolingDown);
    --AmmoIn;
  } else {
    ThrowShell();
    // With 30 in the clip and one in the chamber such a gun fires 31 times: thirty shots bring
    // Clip to 0, and the next asks for a reload.
    if (Clip <= 0) {
      Enter(Cycle::ReloadWanted);
    } else {
      --Clip;
    }
  }
  GlobalEvents::OnShoot(*this, Object().Position());
}

void Gun::LaunchBullet() {
  if (!bullet) return;
  Vec3 forward = NormalCamera->Object().Forward();
  // A Spread of 20 shifts each axis by at most 0.02, about two metres at a hundred.
  for (int axis = 0; axis < 3; ++axis) forward[axis] += Random().Int(-Spread, Spread) * 0.001f;
  const Vec3 centre = NormalCamera->ScreenToWorld({Screen::Width() / 2, Screen::Height() / 2, 0});
  SceneObject& object = Instantiate(bullet, {centre, LookRotation(forward)});
  if (const auto shot = object.Get<Bullet>()) shot->SetOwner(*this);
  if (const auto body = object.Get<Rigidbody>()) body->AddForce(object.Forward() * bulletSpeed);
}

void Gun::ThrowShell() {
  if (!Shell || !ShellSpawn) return;
  SceneObject& shell = Instantiate(Shell, ShellSpawn->WorldPose());
  shell.Destroy(kShellLife);
  if (const auto body = shell.Get<Rigidbody>()) {
    body->AddForce(ShellSpawn->Right() * 2.f);
    body->AddTorque(Vec3{Random().Float(0, 360), Random().Float(0, 360), Random().Float(0, 360)} *
                    10.f);
  }
}

void Gun::OnFrame() {
  if (HideGunWhileZooming && look && NormalCamera && NormalCamera->IsEnabled())
    look->SetGunVisible(!Zooming);
  if (!animation || !Active) return;
  RunCycle();
  if (look) look->Noise = Zooming;
  if (NormalCamera) {
    NormalCamera->fieldOfView =
        Lerp(NormalCamera->fieldOfView, Zooming ? GetZoomFactor() : normalFov, Time::Delta() * 20);
  }
  if (audio) audio->pitch = std::max(Time::Scale(), 0.5f);
}

void Gun::Enter(Cycle next) {
  cycle = next;
  cycleTime = 0;
}

void Gun::RunCycle() {
  cycleTime += Time::Delta();
  switch (cycle) {
    case Cycle::Ready:
      // A reload fills only the clip, so a ROLLING_SHUTTER gun comes through here afterwards to
      // get its first round into the chamber.
      if (AmmoIn <= 0) Clip <= 0 ? Enter(Cycle::ReloadWanted) : StartBolt();
      break;
    case Cycle::CoolingDown:
      if (cycleTime >= CooldownTime) Enter(Cycle::Ready);
      break;
    case Cycle::Bolting:
      WorkBolt();
      break;
    case Cycle::ReloadWanted:
      if (CanReload()) StartReloading();
      break;
    case Cycle::Reloading:
      if (cycleTime >= kHandlingTime) FinishReloading();
      break;
  }
}

void Gun::StartBolt() {
  Enter(Cycle::Bolting);
  animation->CrossFade(BoltPose, kHandlingFade);
  JoltScope(20, 0.2f);
  Play(SoundBoltStart);
  boltout = false;
  // The cartridge leaves the clip now and reaches the chamber when WorkBolt ends; in between
  // neither count includes it.
  --Clip;
}

void Gun::WorkBolt() {
  // The exchange lets the shell out once, though this runs in each frame of the bolt. BoltTime
  // must not exceed kHandlingTime, or the bolt closes before the shell is thrown.
  if (cycleTime >= BoltTime && !std::exchange(boltout, true)) {
    ThrowShell();
    JoltScope(-5, 0.1f);
  }
  if (cycleTime < kHandlingTime) return;
  Enter(Cycle::Ready);
  AmmoIn = 1;
  animation->CrossFade(IdlePose);
  Play(SoundBoltEnd);
}

bool Gun::CanReload() const { return animation && animation->HasClip(ReloadPose) && AmmoPack > 0; }

void Gun::Reload() {
  // A reload that cannot begin would lock up the cartridges that are left.
  if (cycle == Cycle::Ready && CanReload()) Enter(Cycle::ReloadWanted);
}

void Gun::StartReloading() {
  Enter(Cycle::Reloading);
  animation->CrossFade(ReloadPose, kHandlingFade);
  Zooming = false;
  Play(SoundReloadStart);
}

void Gun::FinishReloading() {
  Enter(Cycle::Ready);
  // With a ClipSize of 30, 12 in the clip and 10 in the pack, 10 move and the clip holds 22; with
  // InfinityAmmo 18 move and the pack keeps its 10.
  const int moved = InfinityAmmo ? ClipSize - Clip : std::min(ClipSize - Clip, AmmoPack);
  Clip += moved;
  if (!InfinityAmmo) AmmoPack -= moved;
  if (Clip <= 0) return;
  animation->CrossFade(IdlePose);
  Play(SoundReloadEnd);
}

void Gun::OnPhysicsStep() {
  if (!look || !Active) return;
  const float pace = feet ? Length(feet->Velocity()) * 0.5f : 0;
  // Pace is half the speed: at 3 metres a second it is 1.5, which gives the middle sway of 0.1.
  // Below 2 metres a second the phase is 0, so the sway is a fixed offset and the gun rests.
  const float amplitude = pace > 2 ? 0.2f : pace < 1 ? 0.05f : 0.1f;
  const float phase = (pace > 2 ? 1.4f : pace < 1 ? 0 : 1) * Time::Now();
  const Vec3 sway{std::sin(phase * 5) * 0.2f, std::cos(phase * 10) * 0.3f, 0};
  const Vec3 lag{look->rotationDif.x, look->rotationDif.y, look->direction.x * 7};
  SceneObject& gun = Object();
  gun.SetLocalPosition(
      Lerp(gun.LocalPosition(), idlePosition + sway * amplitude, Time::Delta() * 4));
  gun.SetLocalRotation(Lerp(gun.LocalRotation(), Euler(idleAngles + lag), Time::Delta() * 3));
}

void Gun::ZoomDelta(int plus) {
  if (!Active || ZoomFOVLists.empty()) return;
  IndexZoom = std::clamp<int>(IndexZoom + (plus > 0 ? 1 : -1), 0, ZoomFOVLists.size() - 1);
}

// The cycle is not reset, so a bolt or reload under way stands still and goes on once the gun is
// active again. The field of view is set at once because OnFrame does not ease it for an inactive
// gun.
void Gun::SetActive(bool active) {
  Active = active;
  Object().SetActive(active).SetLocalPosition(idlePosition - kUp);
  Zooming = false;
  IndexZoom = 0;
  if (NormalCamera) NormalCamera->fieldOfView = normalFov;
}

void Gun::JoltScope(float roll, float kick) {
  if (!Zooming || !look) return;
  look->CameraForceRotation({0, 0, roll});
  look->Stun(kick, 0);
}

void Gun::Play(const std::shared_ptr<AudioClip>& sound) {
  if (audio) audio->PlayOnce(sound);
}

}  // namespace tarvik
