/*
 * Moves the first-person view by mouse, stride and blow. zq_MouseLook keeps two angles and
 * rebuilds the rotation from the starting one, until the local player's death. zq_HeadBob works
 * from how far its object moved in a physics step, feeding a spring for jumps and landings and a
 * cycle for steps, and writes both to the head. zq_TilHead eases its roll each frame, which also
 * levels the dip that its impact routine leaves.
 */
#include "online/walker/camera_effects.h"

#include <cmath>
#include <utility>

#include "hunt/events/event_manager.h"
#include "online/network/zq_coop_utils.h"
#include "online/walker/zq_player_movement.h"
#include "platform/audio/audio_source.h"
#include "platform/input/input.h"
#include "platform/math/random.h"
#include "platform/physics/rigidbody.h"
#include "platform/render/camera.h"
#include "platform/storage/preferences.h"

namespace tarvik {

namespace {

constexpr float kPlainFieldOfView = 60;  ///< degrees
constexpr float kSpringTravel = 0.3f;

}  // namespace

void zq_MouseLook::OnCreate() {
  EventManager::onLocalPlayerDeath.Add(this, &zq_MouseLook::OnLocalDeath);
}

void zq_MouseLook::OnDestroy() { EventManager::onLocalPlayerDeath.RemoveAll(this); }

void zq_MouseLook::OnStart() {
  // Physics would otherwise turn the body against the mouse.
  if (const auto body = Object().Get<Rigidbody>()) body->FreezeRotation();
  if (const auto camera = Camera::Main()) m_Camera = camera->Object();
  originalRotation = Object().LocalRotation();
  sensitivityX = sensitivityY = Preferences::GetFloat("sensitive", 6);
}

void zq_MouseLook::GetCurrentCamera() {
  const Ref<Camera> camera = Camera::Main();
  // Falling back to its own object fills m_Camera, so OnFrame can go on without a main camera.
  m_Camera = camera ? camera->Object() : Object();
}

void zq_MouseLook::OnFrame() {
  if (isDeath) return;
  if (!m_Camera) return GetCurrentCamera();
  if (!zq_CoopUtils::GetCursorState()) return;

  // A zoomed view turns slower.
  const Ref<Camera> lens = m_Camera->Get<Camera>();
  // At 30 degrees the factor is 0.5, at 60 it is 1.
  const float scale =
      axes == RotationAxes::MouseXAndY && lens ? lens->fieldOfView / kPlainFieldOfView : 1;
  if (axes != RotationAxes::MouseY) {
    rotationX = zq_CoopUtils::ClampAngle(
        rotationX + Input::Value(Axis::MouseX) * sensitivityX * scale, minimumX, maximumX);
  }
  if (axes != RotationAxes::MouseX) {
    // The kick is added after the scale, so zoom does not weaken it.
    rotationY = zq_CoopUtils::ClampAngle(
        rotationY + Input::Value(Axis::MouseY) * sensitivityY * scale + offsetY, minimumY,
        maximumY);
  }
  offsetY = 0;
  // Built anew from the start, yaw then pitch, so no roll creeps in. The minus makes a positive
  // pitch look up.
  Object().SetLocalRotation(originalRotation * AngleAxis(rotationX, kUp) *
                            AngleAxis(rotationY, -kRight));
}

// Also after a ride, whose whole way would count as one step.
void zq_HeadBob::OnEnable() { prevPosition = Object().Position(); }

void zq_HeadBob::OnStart() {
  originalLocalPos = head->LocalPosition();
  character = Object().GetInParents<zq_PlayerMovement>();
  source = Object().GetOrAdd<AudioSource>();
  prevPosition = Object().Position();
}

void zq_HeadBob::OnPhysicsStep() {
  const Vec3 position = Object().Position();
  const Vec3 velocity = (position - std::exchange(prevPosition, position)) / Time::Delta();
  Spring(velocity.y - std::exchange(prevVelocity, velocity).y);
  Bob(Length(Horizontal(velocity)));

  // The test itself updates prevGrounded, so a sound plays only in the step where contact changes.
  if (!character || std::exchange(prevGrounded, character->grounded) == character->grounded) return;
  source->PlayOnce(character->grounded ? landSound : jumpSound);
}

// A landing that stops a fall of 5 metres a second gives a change of 5: from rest the velocity
// becomes -5 * 0.8 = -4, so the head dips and the elastic pull brings it back.
void zq_HeadBob::Spring(float verticalChange) {
  springVelocity = (springVelocity - verticalChange - springPos * springElastic) * springDampen;
  springPos = Clamp(springPos + springVelocity * Time::Delta(), -kSpringTravel, kSpringTravel);
  // Both must be small, as a swing through the middle has no travel but still has speed.
  if (std::abs(springVelocity) < springVelocityThreshold &&
      std::abs(springPos) < springPositionThreshold)
    springVelocity = springPos = 0;
}

void zq_HeadBob::Bob(float flatSpeed) {
  // A faster walk takes longer steps: at 5 metres a second the stride is 2.5, so the cycle
  // advances as if at 2.
  const float stride = 1 + flatSpeed * bobStrideSpeedLengthen;
  headBobCycle = Repeat(headBobCycle + flatSpeed / stride * Time::Delta() / headBobFrequency, 1);
  headBobFade = Lerp(headBobFade, flatSpeed >= 0.1f ? 1 : 0, Time::Delta());

  // The square of this peaks twice a cycle, so the head rises with each step while the sway goes
  // over once.
  const float swing = std::sin(2 * kPi * headBobCycle) / 2;
  const float sway = std::cos(2 * kPi * headBobCycle);
  const float lift =
      swing * swing * headBobHeight * headBobFade * (1 + flatSpeed * bobHeightSpeedMultiplier);
  head->SetLocalPosition(originalLocalPos +
                         Vec3(-sway * headBobSideMovement, springPos * jumpLandMove + lift, 0));
  head->SetLocalRotation(
      Euler(-springPos * jumpLandTilt, 0, sway * headBobSwayAngle * headBobFade));
}

void zq_TilHead::OnFrame() {
  if (!zq_CoopUtils::GetCursorState()) return;
  const float tilt = Clamp(-Input::Value(Axis::MouseX), -1, 1) * tiltAngle *
                     (Input::IsHeld(Key::MouseRight) ? 0.5f : 1);
  Object().SetLocalRotation(
      Lerp(Object().LocalRotation(), Euler(0, 0, tilt), Time::Delta() * smooth));
}

void zq_TilHead::OnSmallImpact() {
  StartRoutine(FallEffect());
  StartRoutine(CamShake(0.25f, 0.15f, false));
}

// Only tips down; OnFrame brings the view back to level.
Routine zq_TilHead::FallEffect() {
  const Quat from = Object().LocalRotation();
  for (float done = 0; done < 1;) {
    done += Time::Delta() / m_time;
    Object().SetLocalRotation(Slerp(from, from * Euler(DownAmount, 0, 0), done));
    co_await NextFrame();
  }
}

Routine zq_TilHead::CamShake(float duration, float intense, bool aim) {
  for (float elapsed = 0; elapsed < duration;) {
    elapsed += Time::Delta();
    // The last quarter fades out.
    const float amplitude =
        (1 - InverseLerp(0.75f, 1, elapsed / duration)) * intense * (aim ? 1 : 3);
    const Vec3 wanted{Random().Float(-1, 1) * amplitude, Random().Float(-1, 1) * amplitude,
                      OrigiPosition.z};
    Object().SetLocalPosition(Lerp(Object().LocalPosition(), wanted, Time::Delta() * 12));
    co_await NextFrame();
  }
  // The eased steps stop near the resting place, not on it.
  Object().SetLocalPosition(OrigiPosition);
}

}  // namespace tarvik
