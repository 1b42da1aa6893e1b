/*
 * Carries a player's place, look, velocity and gun events from his own client to his copies on the
 * others. On his side the gun's events become remote calls, and OnWriteStream sends the state; on
 * a copy OnReadStream stores it, and OnFrame eases the body and the look point towards it. Both
 * sides pass the velocity on to the animator. OnWriteStream and OnReadStream must keep the same
 * order of fields: the place, then look position, look rotation and velocity.
 */
#include "online/players/zq_player_sync.h"

#include "hunt/events/event_manager.h"
#include "hunt/player/character_motor.h"
#include "hunt/player/flashlight.h"
#include "hunt/player/player_controller.h"
#include "hunt/weapons/gun_handdle.h"
#include "online/players/zq_player_animator.h"
#include "online/remote_calls.h"
#include "platform/audio/audio_source.h"
#include "vehicles/seats/zq_player_car.h"

namespace tarvik {
namespace {

/// The share of its turn that a copy makes in a frame.
constexpr float kExpectedTime = 1.f / RoomClient::kStreamRate;

}  // namespace

void zq_PlayerSync::OnCreate() {
  if (!isConnected()) DestroyComponent();
  m_PlayerAnimation = Object().GetInChildren<zq_PlayerAnimator>(Inactive::Include);
  playerCar = Object().Get<zq_PlayerCar>();
  motor = Object().Get<CharacterMotor>();
  // The stored places start where the player stands, and HeadPos where he looks, so that a copy
  // does not glide towards the origin before its first data arrives.
  place.m_StoredPosition = place.m_NetworkPosition = Object().Position();
  HeadPos = HeatTarget->Position();
  View()->Observe(*this);
  ListenToOwner();
}

void zq_PlayerSync::ListenToOwner() {
  NetworkView& view = View();
  view.OnFromOwner(Calls::OnShoot, m_PlayerAnimation.Get(), &zq_PlayerAnimator::Shoot);
  view.OnFromOwner(Calls::OnAim, m_PlayerAnimation.Get(), &zq_PlayerAnimator::Aim);
  view.OnFromOwner(Calls::OnReload, m_PlayerAnimation.Get(), &zq_PlayerAnimator::Reload);
  view.OnFromOwner(Calls::OnFlashlightStateChange, this,
                   [this](bool isActive) { isFlashlightEnabled = isActive; });
  view.OnFromOwner(Calls::OnDeath, this, &zq_PlayerSync::OnDeath);
}

void zq_PlayerSync::OnStart() {
  if (!player->Handdle || !player->Handdle->CurrentGun) return;
  GunV2& gun = player->Handdle->CurrentGun;
  gun.onShot.Add(this, &zq_PlayerSync::Shoot);
  gun.onAiming.Add(this, &zq_PlayerSync::Aiming);
  gun.onReloading.Add(this, &zq_PlayerSync::Reload);
}

void zq_PlayerSync::Shoot() { View()->Call(Calls::OnShoot, CallTarget::Others); }
void zq_PlayerSync::Aiming(bool isAim) { View()->Call(Calls::OnAim, CallTarget::Others, isAim); }
void zq_PlayerSync::Reload(bool start) { View()->Call(Calls::OnReload, CallTarget::Others, start); }

void zq_PlayerSync::FlashlightState(bool isActive) {
  // Buffered, unlike shots and aiming, so that a player who joins later also learns the state of
  // the light. The sender is among the receivers and sets his own isFlashlightEnabled by the same
  // handler.
  View()->Call(Calls::OnFlashlightStateChange, CallTarget::AllBuffered, isActive);
}

void zq_PlayerSync::OnDeath() {
  m_PlayerAnimation->OnRemoteDeath();
  // This also ends the walking and the footsteps in FollowOwner. It is set before the event goes
  // out, so listeners already find the player dead.
  player->IsDead = true;
  Object().Get<CapsuleController>()->SetEnabled(false);
  Object().Get<PlayerAttackEntity>()->SetEnabled(false);
  EventManager::RemotePlayerDeath(player);
}

void zq_PlayerSync::OnWriteStream(StreamWriter& stream) {
  const Ref<SceneObject> seated = playerCar->LookPoint();
  const SceneObject& look = seated ? seated : HeatTarget;
  // Without a working motor the velocity is sent as zero, and the copies then neither play a walk
  // nor sound footsteps.
  const bool walks = motor && motor->IsActiveAndEnabled();
  place.Write(stream, Object().Position());
  stream.Write(look.Position(), look.Rotation(), walks ? motor->Velocity : kZero);
}

void zq_PlayerSync::OnReadStream(StreamReader& stream, const MessageInfo& info) {
  place.Read(stream, info, Object().Position());
  stream.Read(HeadPos, HeadRot, NetVel);
}

void zq_PlayerSync::OnFrame() {
  if (!isConnected() || IsStop) return;
  if (isMine()) {
    m_PlayerAnimation->m_PlayerState = PlayerState::Stand;
    if (motor) m_PlayerAnimation->velocity = motor->Velocity;
  } else {
    FollowOwner();
  }
  if (!flashLight) return;
  flashLight->Object().LookAt(HeatTarget->Position());
  FadeFlashlight(flashLight, isFlashlightEnabled && !playerCar->IsPlayerInsideVehicle());
}

void zq_PlayerSync::FollowOwner() {
  // The look point hangs under the body, and must not be swung round by it.
  const Vec3 look = Lerp(HeatTarget->Position(), HeadPos, Time::Delta() * SmoothingDelay);
  m_PlayerAnimation->velocity = NetVel;
  const bool walking = !playerCar->IsPlayerInsideVehicle() && !player->IsDead;
  // In a seat or after death the body is left where it is, and just the look point goes on
  // following the stream.
  if (walking) Walk(look);
  HeatTarget->SetWorldPose({look, HeadRot});

  // The vertical part is left out, so a straight fall makes no footsteps.
  const bool audible = walking && Length(Horizontal(NetVel)) > 0.1f;
  // Acts on a change alone; calling Play in each frame would keep starting the loop again.
  if (audible != footstep->IsPlaying()) audible ? footstep->Play() : footstep->Stop();
  if (const RoomPlayerPtr owner = View()->Owner()) Object().name = owner->nickname;
}

void zq_PlayerSync::Walk(Vec3 look) {
  SceneObject& body = Object();
  Vec3 position = place.Follow(body.Position());
  // The height is taken over unsmoothed; only the horizontal part is eased.
  position.y = place.m_NetworkPosition.y;
  // Flattened, so that looking up or down does not tilt the whole body.
  const Quat facing = LookRotation(Horizontal(look - position), kUp, body.Rotation());
  body.SetWorldPose({position, Slerp(body.Rotation(), facing, kExpectedTime)});
}

}  // namespace tarvik
