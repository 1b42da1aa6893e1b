/*
 * Each update turns input, gravity and jumps into a wanted velocity, carries the body along with
 * its platform, moves the capsule, and then reads back what the move achieved. `OnControllerHit`
 * supplies the ground normal and the platform touched during the move, and these decide whether
 * the character has landed or left the ground. The achieved velocity is the starting point of the
 * next update. Platform velocity is measured in physics steps, ahead of the update, so that a
 * take-off can pass it on.
 */
#include "hunt/player/character_motor.h"

#include <algorithm>
#include <cmath>

namespace tarvik {
namespace {

/// Seconds before a landing in which a press still jumps.
constexpr float kJumpGrace = 0.2f;

}  // namespace

void CharacterMotor::OnCreate() { controller = Object().Get<CapsuleController>(); }

void CharacterMotor::OnPhysicsStep() {
  if (movingPlatform.enabled) MeasurePlatform();
  if (useFixedUpdate) UpdateFunction();
}

void CharacterMotor::OnFrame() {
  if (!useFixedUpdate && Time::Delta() > 0) UpdateFunction();
}

void CharacterMotor::SetVelocity(Vec3 velocity) {
  // While grounded, an upward speed would be cut to zero in the next update.
  grounded = false;
  movement.velocity = velocity;
  movement.frameVelocity = kZero;
  onExternalVelocity.Raise();
}

void CharacterMotor::UpdateFunction() {
  // Input comes first, because gravity then puts back the vertical speed that input leaves at zero
  // in the air.
  const Vec3 velocity = ApplyGravityAndJumping(ApplyInputVelocityChange(movement.velocity));
  if (MoveWithPlatform()) RidePlatform();

  const Vec3 start = Object().Position();
  Vec3 offset = velocity * Time::Delta();
  // Pressed down, it follows steps and crests instead of leaving the ground at each.
  const float pushDown = std::max(controller->stepOffset, Length(Horizontal(offset)));
  // Pressing down by at least the level distance keeps contact on descents of up to 45 degrees:
  // 0.1 forward allows a drop of 0.1.
  if (grounded) offset.y -= pushDown;

  // Cleared so that afterwards they tell of this move alone; a normal still zero means that no
  // ground was met.
  movingPlatform.hitPlatform = nullptr;
  groundNormal = kZero;
  movement.collisionFlags = controller->Move(offset);
  movement.lastHitPoint = movement.hitPoint;
  lastGroundNormal = groundNormal;

  if (auto& platform = movingPlatform;
      platform.enabled && platform.hitPlatform && platform.hitPlatform != platform.activePlatform) {
    // The matrix is kept as a base for measuring, and the flag makes `MeasurePlatform` skip its
    // first difference.
    platform.activePlatform = platform.hitPlatform;
    platform.lastMatrix = platform.hitPlatform->Matrix();
    platform.newPlatform = true;
  }
  // Measuring overwrites the velocity, so it must come before the ground check, which may add the
  // platform's share.
  MeasureVelocity(velocity, Object().Position() - start);
  LeaveOrReachGround(pushDown);
  if (MoveWithPlatform()) NotePlaceOnPlatform();
  Velocity = movement.velocity;
}

void CharacterMotor::MeasureVelocity(Vec3 wanted, Vec3 moved) {
  const Vec3 measured = moved / Time::Delta();
  // Being pushed aside by a wall is not taken into the velocity.
  const Vec3 level = Horizontal(wanted);
  // The share of the wanted level velocity that was reached: wanted (4, 0, 0) and measured (2, 0,
  // 1) give 8 / 16, so 2 forward is kept and the 1 sideways is dropped.
  const float achieved =
      LengthSquared(level) > 0 ? Dot(Horizontal(measured), level) / LengthSquared(level) : 0;
  movement.velocity = level * Clamp01(achieved) + kUp * measured.y;

  if (movement.velocity.y >= wanted.y - 0.001f) return;
  // Sinking faster than wanted comes from following the ground and must not build up as falling
  // speed. A rise cut short means that something above was hit, which ends the extra lift of a
  // held jump.
  if (movement.velocity.y < 0) {
    movement.velocity.y = wanted.y;
  } else {
    jumping.holdingJumpButton = false;
  }
}

void CharacterMotor::LeaveOrReachGround(float pushDown) {
  if (grounded == IsGroundedTest()) return;
  grounded = !grounded;
  if (grounded) {
    jumping.jumping = false;
    if (TakesPlatformVelocity()) StartRoutine(SubtractNewPlatformVelocity());
    onLand.Raise();
  } else {
    // This branch is for walking off an edge. A jump has cleared `grounded` before the move, so it
    // raises no `onFall` and has no push to take back.
    movement.velocity += TakeOffFromPlatform();
    onFall.Raise();
    // Undoes the downward push of this move, which found no ground; otherwise each fall would
    // begin with a visible drop.
    Object().Move(kUp * pushDown);
  }
}

Vec3 CharacterMotor::ApplyInputVelocityChange(Vec3 velocity) {
  if (!canControl) inputMoveDirection = kZero;
  Vec3 desired = grounded && TooSteep() ? SlidingVelocity() : GetDesiredHorizontalVelocity();
  if (movingPlatform.enabled &&
      movingPlatform.movementTransfer == MovementTransferOnJump::PermaTransfer) {
    // In the air the platform's velocity is part of the goal, so air control does not brake it
    // away.
    desired = Horizontal(desired + movement.frameVelocity);
  }
  if (grounded) {
    desired = AdjustGroundVelocityToNormal(desired, groundNormal);
  } else {
    // The acceleration limit is then spent on level motion alone.
    velocity.y = 0;
  }
  if (grounded || canControl)
    velocity += ClampLength(desired - velocity, GetMaxAcceleration(grounded) * Time::Delta());
  // An upward part would work against the push that keeps the feet on the ground.
  if (grounded) velocity.y = std::min(velocity.y, 0.f);
  return velocity;
}

// Input is split into a part along the slope and a part across it. With the defaults the slide
// runs at 15, at 21 with full input downhill and at 9 with full input uphill, so steering slows it
// but cannot stop it.
Vec3 CharacterMotor::SlidingVelocity() const {
  const Vec3 downhill = Normalized(Horizontal(groundNormal));
  const Vec3 along = Project(inputMoveDirection, downhill);
  return (downhill + along * sliding.speedControl +
          (inputMoveDirection - along) * sliding.sidewaysControl) *
         sliding.slidingSpeed;
}

Vec3 CharacterMotor::GetDesiredHorizontalVelocity() const {
  float speed =
      MaxSpeedInDirection(AngleAxis(-heading, kUp) * Object().DirectionToLocal(inputMoveDirection));
  if (grounded) {
    // The angle of the last move, where positive is uphill.
    const float climb = Degrees(std::asin(Clamp(Normalized(movement.velocity).y, -1, 1)));
    speed *= slopeSpeedMultiplier.Evaluate(climb);
  }
  return inputMoveDirection * speed;
}

float CharacterMotor::MaxSpeedInDirection(Vec3 desiredMovementDirection) const {
  const Vec3 d = desiredMovementDirection;
  if (d == kZero) return 0;
  // The boost enters twice here and once more below. At 1.2 with the default speeds, forwards
  // gives 5 * 1.728 = 8.64 and sideways 6.
  const float stretch =
      (d.z > 0 ? maxForwardSpeed : maxBackwardsSpeed) * boostMults / maxSidewaysSpeed * boostMults;
  // Dividing z by the stretch turns the ellipse into a circle; the length of the input does not
  // matter.
  const Vec3 round = Normalized(Vec3(d.x, 0, d.z / stretch));
  return Length(Vec3(round.x, 0, round.z * stretch)) * maxSidewaysSpeed * boostMults;
}

// The first cross product points sideways, the second along the slope on the same heading. Scaling
// back keeps the speed along the surface equal to the level speed asked for.
Vec3 CharacterMotor::AdjustGroundVelocityToNormal(Vec3 hVelocity, Vec3 groundNormal) {
  return Normalized(Cross(Cross(kUp, hVelocity), groundNormal)) * Length(hVelocity);
}

bool CharacterMotor::TooSteep() const {
  // A limit of 45 degrees puts the bound at 0.707. The zero normal of a character in the air
  // passes as steep too, so test `grounded` first.
  return groundNormal.y <= std::cos(Radians(controller->slopeLimit));
}

float CharacterMotor::CalculateJumpVerticalSpeed(float targetJumpHeight) const {
  return std::sqrt(2 * targetJumpHeight * gravity);
}

Vec3 CharacterMotor::ApplyGravityAndJumping(Vec3 velocity) {
  if (!inputJump || !canControl) {
    jumping.holdingJumpButton = false;
    jumping.lastButtonDownTime = CharacterMotorJumping::kNever;
  } else if (jumping.lastButtonDownTime < 0) {
    // Holding the button does not renew the time: noted at 10.0, a landing at 10.15 still jumps
    // and one at 10.3 does not.
    jumping.lastButtonDownTime = Time::Now();
  }

  const float fall = gravity * Time::Delta();
  if (grounded) {
    velocity.y = std::min(0.f, velocity.y) - fall;
    if (jumping.enabled && canControl && Time::Now() - jumping.lastButtonDownTime < kJumpGrace)
      return Jump(velocity);
    jumping.holdingJumpButton = false;
    return velocity;
  }

  // Taken from the last move, since the argument arrives with its vertical part at zero.
  velocity.y = movement.velocity.y - 2 * fall;
  // With the defaults the lift lasts 1.6 / 5.66, about 0.28 seconds, and gives back half of the
  // doubled gravity on a jump straight up.
  const float liftEnds =
      jumping.lastStartTime + jumping.extraHeight / CalculateJumpVerticalSpeed(jumping.baseHeight);
  if (jumping.jumping && jumping.holdingJumpButton && Time::Now() < liftEnds)
    velocity += jumping.jumpDir * fall;
  velocity.y = std::max(velocity.y, -maxFallSpeed);
  return velocity;
}

Vec3 CharacterMotor::Jump(Vec3 velocity) {
  // Cleared before the move, or the push to the ground would swallow the jump.
  grounded = false;
  jumping.jumping = true;
  jumping.lastStartTime = Time::Now();
  jumping.lastButtonDownTime = CharacterMotorJumping::kNever;
  jumping.holdingJumpButton = true;
  jumping.jumpDir =
      Slerp(kUp, groundNormal, TooSteep() ? jumping.steepPerpAmount : jumping.perpAmount);
  velocity = Horizontal(velocity) +
             jumping.jumpDir * CalculateJumpVerticalSpeed(jumping.baseHeight) +
             TakeOffFromPlatform();
  onJump.Raise();
  return velocity;
}

void CharacterMotor::OnControllerHit(const ControllerHit& hit) {
  // Of all hits in one downward move, the most upright surface counts as the ground.
  if (hit.normal.y <= 0 || hit.normal.y <= groundNormal.y || hit.moveDirection.y >= 0) return;
  // Standing on one edge, the normal would flicker between its two faces.
  const bool newSpot =
      LengthSquared(hit.point - movement.lastHitPoint) > 0.001f || lastGroundNormal == kZero;
  groundNormal = newSpot ? hit.normal : lastGroundNormal;
  movingPlatform.hitPlatform = hit.collider->Object();
  movement.hitPoint = hit.point;
  // Ground contact ends what was carried over from the platform left behind.
  movement.frameVelocity = kZero;
}

bool CharacterMotor::MoveWithPlatform() const {
  return movingPlatform.enabled && movingPlatform.activePlatform &&
         (grounded || movingPlatform.movementTransfer == MovementTransferOnJump::PermaLocked);
}

bool CharacterMotor::TakesPlatformVelocity() const {
  using enum MovementTransferOnJump;
  const MovementTransferOnJump transfer = movingPlatform.movementTransfer;
  return movingPlatform.enabled && (transfer == InitTransfer || transfer == PermaTransfer);
}

Vec3 CharacterMotor::TakeOffFromPlatform() {
  if (!TakesPlatformVelocity()) return kZero;
  // Also stored, because `PermaTransfer` needs it throughout the flight.
  return movement.frameVelocity = movingPlatform.platformVelocity;
}

void CharacterMotor::MeasurePlatform() {
  auto& platform = movingPlatform;
  if (!platform.activePlatform) {
    platform.platformVelocity = kZero;
    return;
  }
  const Mat4 before = std::exchange(platform.lastMatrix, platform.activePlatform->Matrix());
  if (std::exchange(platform.newPlatform, false)) return;
  const Vec3 point = platform.activeLocalPoint;
  // Following the point stood on includes the platform's turning: 0.04 metres in a 0.02 second
  // step is 2 metres a second.
  platform.platformVelocity =
      (MultiplyPoint(platform.lastMatrix, point) - MultiplyPoint(before, point)) / Time::Delta();
}

void CharacterMotor::RidePlatform() {
  const auto& platform = movingPlatform;
  // The place noted after the last move is compared with where the platform has since taken it.
  const Vec3 carried =
      platform.activePlatform->PointToWorld(platform.activeLocalPoint) - platform.activeGlobalPoint;
  // Below this it is only rounding, which would make a standing character creep.
  if (Length(carried) > 2e-4f) controller->Move(carried);
  const Quat turned = platform.activePlatform->Rotation() * platform.activeLocalRotation *
                      Inverse(platform.activeGlobalRotation);
  // Yaw alone is passed on, so a tilting platform does not tip the character over.
  if (const float yaw = EulerAngles(turned).y; yaw != 0) Object().Rotate({0, yaw, 0});
}

void CharacterMotor::NotePlaceOnPlatform() {
  auto& platform = movingPlatform;
  // The centre of the capsule's lower sphere: centre 1, height 2 and radius 0.5 give 0.5 above the
  // object's position.
  const float lowerSphere =
      controller->Center().y - controller->Height() / 2 + controller->Radius();
  platform.activeGlobalPoint = Object().Position() + kUp * lowerSphere;
  platform.activeLocalPoint = platform.activePlatform->PointToLocal(platform.activeGlobalPoint);
  platform.activeGlobalRotation = Object().Rotation();
  platform.activeLocalRotation = Inverse(platform.activePlatform->Rotation()) * Object().Rotation();
}

Routine CharacterMotor::SubtractNewPlatformVelocity() {
  if (movingPlatform.newPlatform) {
    // Its velocity is known only after two steps on it.
    const Ref<SceneObject> landedOn = movingPlatform.activePlatform;
    // The first step uses up `newPlatform`, and the second yields a velocity.
    co_await NextPhysicsStep();
    co_await NextPhysicsStep();
    if (grounded && landedOn == movingPlatform.activePlatform) co_await NextFrame();
  }
  // From here on `RidePlatform` does the carrying, so keeping this share would count it twice.
  movement.velocity -= movingPlatform.platformVelocity;
}

}  // namespace tarvik
