#pragma once

#include "platform/math/curve.h"
#include "platform/physics/capsule_controller.h"

namespace tarvik {

/// What a jump or a fall takes along from the platform it leaves.
enum class MovementTransferOnJump {
  None,
  InitTransfer,   ///< its velocity, which air control then wears off
  PermaTransfer,  ///< its velocity, until the landing
  PermaLocked,    ///< every move it makes, until the landing
};

struct CharacterMotorMovement {
  CollisionFlags collisionFlags;
  Vec3 velocity = kZero;       ///< what the last move achieved
  Vec3 frameVelocity = kZero;  ///< taken over from a platform
  Vec3 hitPoint = kZero;
  Vec3 lastHitPoint{kInfinity, 0, 0};
};

struct CharacterMotorJumping {
  static constexpr float kNever = -100;

  bool enabled = true;
  float baseHeight = 1.6f;   ///< metres
  float extraHeight = 1.6f;  ///< metres more while the button is held
  float perpAmount = 2;      ///< 0 jumps straight up, 1 or more along the ground's normal
  float steepPerpAmount = 1.5f;

  bool jumping = false;
  bool holdingJumpButton = false;
  float lastStartTime = 0;
  float lastButtonDownTime = kNever;
  Vec3 jumpDir = kUp;
};

struct CharacterMotorMovingPlatform {
  bool enabled = true;
  MovementTransferOnJump movementTransfer = MovementTransferOnJump::PermaTransfer;

  Ref<SceneObject> hitPlatform;
  Ref<SceneObject> activePlatform;
  Vec3 activeLocalPoint = kZero;
  Vec3 activeGlobalPoint = kZero;
  Quat activeLocalRotation = kIdentity;
  Quat activeGlobalRotation = kIdentity;
  Mat4 lastMatrix;
  Vec3 platformVelocity = kZero;
  bool newPlatform = false;
};

struct CharacterMotorSliding {
  bool enabled = true;
  float slidingSpeed = 15;  ///< metres a second
  float sidewaysControl = 1;
  float speedControl = 0.4f;
};

/// Walks the capsule controller on its object: it turns a wanted direction into a velocity, falls,
/// jumps, keeps to the ground over steps, slides off what is too steep and rides moving platforms.
class CharacterMotor : public Component {
 public:
  using MovementTransferOnJump = tarvik::MovementTransferOnJump;

  bool canControl = true;
  float boostMults = 1;       ///< the sprint factor; forwards it counts three times over
  float maxForwardSpeed = 5;  ///< metres a second
  float maxSidewaysSpeed = 5;
  float maxBackwardsSpeed = 5;
  bool useFixedUpdate = true;                             ///< moves in physics steps, not in frames
  Curve slopeSpeedMultiplier{{-90, 1}, {0, 1}, {90, 0}};  ///< by the degrees it climbs
  float maxGroundAcceleration = 30;                       ///< metres a second squared
  float maxAirAcceleration = 20;
  float gravity = 10;  ///< doubled in the air
  float maxFallSpeed = 20;
  CharacterMotorJumping jumping;
  CharacterMotorMovingPlatform movingPlatform;
  CharacterMotorSliding sliding;

  Vec3 inputMoveDirection = kZero;  ///< in the world, up to 1 long
  /// Degrees about the vertical from the object's forward to the way its walker faces.
  float heading = 0;
  bool inputJump = false;
  Vec3 Velocity = kZero;  ///< as of the last move

  Event<> onFall;
  Event<> onLand;
  Event<> onJump;
  Event<> onExternalVelocity;

  void SetControllable(bool controllable) { canControl = controllable; }
  /// Throws the character into the air.
  void SetVelocity(Vec3 velocity);
  Vec3 GetDirection() const { return inputMoveDirection; }
  bool IsGrounded() const { return grounded; }
  bool IsJumping() const { return jumping.jumping; }
  bool IsSliding() const { return grounded && sliding.enabled && TooSteep(); }
  bool IsTouchingCeiling() const { return movement.collisionFlags.above; }
  /// For a direction in the character's space; the top speeds form an ellipse.
  float MaxSpeedInDirection(Vec3 desiredMovementDirection) const;

 private:
  void OnCreate() override;
  void OnPhysicsStep() override;
  void OnFrame() override;
  void OnControllerHit(const ControllerHit& hit) override;

  void UpdateFunction();
  Vec3 ApplyInputVelocityChange(Vec3 velocity);
  Vec3 ApplyGravityAndJumping(Vec3 velocity);
  Vec3 Jump(Vec3 velocity);
  void MeasureVelocity(Vec3 wanted, Vec3 moved);
  void LeaveOrReachGround(float pushDown);
  Vec3 GetDesiredHorizontalVelocity() const;
  Vec3 SlidingVelocity() const;
  static Vec3 AdjustGroundVelocityToNormal(Vec3 hVelocity, Vec3 groundNormal);
  bool TooSteep() const;
  bool IsGroundedTest() const { return groundNormal.y > 0.01f; }
  float GetMaxAcceleration(bool onGround) const {
    return onGround ? maxGroundAcceleration : maxAirAcceleration;
  }
  float CalculateJumpVerticalSpeed(float targetJumpHeight) const;

  bool MoveWithPlatform() const;
  bool TakesPlatformVelocity() const;
  Vec3 TakeOffFromPlatform();
  void MeasurePlatform();
  void RidePlatform();
  void NotePlaceOnPlatform();
  Routine SubtractNewPlatformVelocity();

  Ref<CapsuleController> controller;
  CharacterMotorMovement movement;
  bool grounded = true;
  Vec3 groundNormal = kZero;
  Vec3 lastGroundNormal = kZero;
};

}  // namespace tarvik
