/*
 * Moves two kinds of creature about the level, each towards a target point that is picked again
 * when its `timethink` runs out. In `Enemy2` the current animation also decides the speed, so
 * changing the clip changes the movement. Its physics step looks for the player and can overrule
 * the roaming with flight or, for a lion, pursuit. Once `hp` is 0 or less, it stays put until
 * `Resurrection`.
 */
#include "hunt/legacy/enemies.h"

#include "platform/animation/clip_player.h"
#include "platform/math/random.h"
#include "platform/physics/collider.h"
#include "platform/physics/rigidbody.h"

namespace tarvik {
namespace {

constexpr int kEnemyReach = 200;       ///< metres
constexpr float kSettleTime = 5;       ///< seconds
constexpr float kLookInterval = 0.1f;  ///< seconds
constexpr float kFallenGirth = 1.5f;   ///< the dead are easier to walk into

/// One frame's way on the level.
void HeadFor(SceneObject& object, Vec3 target, float speed) {
  // Taking the object's own height keeps the step and the turn level, so the 0 in the picked
  // targets does not pull it down.
  target.y = object.Position().y;
  const Quat heading = LookRotation(target - object.Position(), kUp, object.Rotation());
  object.SetWorldPose({MoveTowards(object.Position(), target, speed * Time::Delta()),
                       Lerp(object.Rotation(), heading, Time::Delta() * 5)});
}

}  // namespace

void Enemy::OnFrame() {
  Myself->Get<ClipPlayer>()->CrossFade("Run");
  // This one counts frames, not seconds: a value of 100 lasts 100 frames, whatever their length.
  if (timethink-- <= 0) {
    targetPosition = {Random().Int(-kEnemyReach, kEnemyReach), 0,
                      Random().Int(-kEnemyReach, kEnemyReach)};
    timethink = Random().Int(100, 500);
  }
  HeadFor(Object(), targetPosition, Speed);
}

void Enemy2::OnCreate() {
  animation = Object().Get<ClipPlayer>();
  rigidbody = Object().Get<Rigidbody>();
  // It is moved by the frame, and blending would take part of each move back.
  rigidbody->interpolate = false;
}

Routine Enemy2::Settle() {
  co_await Seconds(kSettleTime);
  started = true;
}

void Enemy2::OnFrame() {
  if (hp <= 0 || Time::Scale() < 0.01f) return;
  if (timethink <= 0) {
    Think();
  } else {
    timethink -= Time::Delta();
  }
  if (currentAnimation.empty()) return;
  if (!animation->IsPlaying()) animation->Play(currentAnimation);

  const bool idle = currentAnimation == idle1AnimName || currentAnimation == idle2AnimName;
  // Until it has settled, even an idle body is left to the physics, so that it can come to rest on
  // the ground.
  rigidbody->SetKinematic(idle && started);
  if (idle) return;
  // Any other clip, such as the attack, gives speed 0: the creature turns towards its target
  // without leaving its place.
  HeadFor(Object(), targetPosition,
          currentAnimation == walkAnimName  ? walkSpeed
          : currentAnimation == runAnimName ? runSpeed
                                            : 0);
}

void Enemy2::OnPhysicsStep() {
  if (hp <= 0 || !player) return;
  distanceTimer += Time::Delta();
  if (distanceTimer < kLookInterval) return;
  distanceTimer = 0;

  const float distance = Distance(player->Position(), Object().Position());
  if (distance > maxRange) return;
  if (animal != Animal::lion) return Panic(timethinkClosePanic);
  Animate(distance <= attackRange ? attackAnimName : runAnimName);
  targetPosition = player->Position();
  // Renewed at each look, so `Think` does not break off the pursuit; it takes over again this many
  // seconds after the player was last in range.
  timethink = timethinkClosePanic;
}

void Enemy2::Think() {
  PickTarget();
  timethink = Random().Float(2.1f, 10);
  PickAnimation();
  panic = false;
}

void Enemy2::Panic(float seconds) {
  // A panic under way is not restarted, or the looks, about ten a second, would keep changing its
  // target. `Think` clears the flag.
  if (std::exchange(panic, true)) return;
  PickTarget();
  timethink = seconds;
  Animate(runAnimName);
}

void Enemy2::PickTarget() {
  targetPosition = {Random().Int(minWorldX, maxWorldX), 0, Random().Int(minWorldZ, maxWorldZ)};
}

void Enemy2::PickAnimation() {
  // Needs `Int` to leave out its upper bound, since the size is one past the last index.
  if (!anims.empty()) Animate(anims[Random().Int(0, static_cast<int>(anims.size()))]);
}

void Enemy2::Animate(const std::string& name) {
  currentAnimation = name;
  animation->CrossFade(name);
}

void Enemy2::Shoot() {
  if (hp > 0) Panic(timethinkShootPanic);
}

void Enemy2::ApplyDamage(int damage, Vec3 /*velosity*/) {
  // Lets a creature die only once: with 10 left, a hit of 15 leaves -5 and fells it, and further
  // hits end here.
  if (hp <= 0) return;
  hp -= damage;
  if (hp > 0) return;
  animation->CrossFade(deathAnimName);
  SetFallen(true);
}

void Enemy2::Resurrection() {
  // Must be tested before `hp` is refilled, and only the fallen are raised, because `SetFallen`
  // scales the radius relative to its present value.
  if (hp <= 0) SetFallen(false);
  hp = maxHealth;
  PickAnimation();
  panic = false;
}

void Enemy2::SetFallen(bool fallen) {
  rigidbody->SetKinematic(false).FreezeRotation({!fallen, false, !fallen}).drag = fallen ? 10 : 1;
  // The ground does not hold a trigger up.
  rigidbody->SetUseGravity(!fallen);
  body->SetTrigger(fallen);
  // Calls must alternate: a radius of 0.4 grows to 0.6 and returns to 0.4, but felling twice would
  // make it 0.9.
  body->SetRadius(body->Radius() * (fallen ? kFallenGirth : 1 / kFallenGirth));
}

}  // namespace tarvik
