/*
 * Drives a small shooting range by the clock: a swaying view, a target that rises again, a spawner
 * that tops up its numbers, and bodies thrown at the start. DummyTarget and Spawner each compare
 * Time::Now() with a moment they stored earlier.
 */
#include "hunt/utility/practice_range.h"

#include <cmath>

#include "platform/core/log.h"
#include "platform/input/input.h"
#include "platform/math/random.h"
#include "platform/physics/rigidbody.h"
#include "platform/physics/terrain.h"

namespace tarvik {
namespace {

constexpr float kDownTime = 5;        ///< seconds
constexpr float kKnockedOver = 0.5f;  ///< degrees; less is a resting body's tremble

}  // namespace

void MouseLooking::OnFrame() {
  const Vec2 mouse{Input::Value(Axis::MouseX), Input::Value(Axis::MouseY)};
  mouseDirection += (mouse + touch.OnTouchDirection(true)) * Vec2(sensitivityX, sensitivityY);
  // Cosine and sine of the clock trace a circle and stay within the -1..1 that Advance expects.
  const Quat wanted = Advance({std::cos(Time::Now()), std::sin(Time::Now())});
  Object().SetLocalRotation(Slerp(Object().LocalRotation(), wanted, delayMouse * Time::Delta()));
}

void DummyTarget::OnFrame() {
  if (!Target) return;
  if (!hitTime && Angle(Target->Rotation(), standing.rotation) > kKnockedOver)
    hitTime = Time::Now();
  // The wait shrinks with the time scale: at 0.5 it is 2.5 on this clock.
  if (!hitTime || Time::Now() < *hitTime + kDownTime * Time::Scale()) return;
  hitTime.reset();
  Target->SetWorldPose(standing);
  if (const auto body = Target->Get<Rigidbody>()) {
    // Otherwise the body would keep the motion of its fall after being stood up.
    body->SetVelocity(kZero);
    body->SetAngularVelocity(kZero);
  }
}

void Spawner::OnFrame() {
  if (Time::Now() < timetemp + timeSpawn) return;
  // Restarted even when the number is full, so a gap may wait up to timeSpawn to be filled.
  timetemp = Time::Now();
  std::vector<Ref<SceneObject>> living = FindAllByTag(Object().tag);
  // The spawner carries the tag too and must not count as one of its own.
  std::erase(living, Ref<SceneObject>(Object()));
  if (std::ssize(living) >= enemyCount) return;

  const Vec2 offset = Random().InsideCircle() * static_cast<float>(radiun);
  Vec3 point = Object().Position() + Vec3(offset.x, 0, offset.y);
  if (const Ref<Terrain> terrain = Terrain::Active()) {
    point = terrain->OnGround(point);
  } else {
    Log::Info("No Terrain");
  }
  Instantiate(Objectman, Pose{point}).tag = Object().tag;
}

void RagdollForce::OnStart() {
  for (Rigidbody& body : Object().GetAllInChildren<Rigidbody>()) body.SetVelocity(startingVelocity);
}

}  // namespace tarvik
