#pragma once

#include "platform/physics/collider.h"

namespace tarvik {

/// Where a move was stopped.
struct CollisionFlags {
  bool sides = false;
  bool above = false;
  bool below = false;
};

/// One contact of a controller's move.
struct ControllerHit {
  Ref<Collider> collider;
  Vec3 point;
  Vec3 normal;         ///< on the edge of a step, that of the step's top
  Vec3 moveDirection;  ///< of that leg of the move: up, sideways or down
};

/// An upright capsule that walks: it slides along walls, climbs steps and gentle slopes, and is
/// never pushed by forces. Colliders on and under its object stay its own when it is put under a
/// body, such as into a car's seat, and there they push nothing. Moves made in physics steps are
/// blended for drawing, like a body's.
class CapsuleController : public CapsuleCollider {
 public:
  float stepOffset = 0.3f;  ///< metres; the highest step it climbs
  float slopeLimit = 45;    ///< degrees; the steepest slope it climbs
  float skinWidth = 0.02f;  ///< metres kept free all round

  explicit CapsuleController(float radius = 0.5f, float height = 2, Vec3 center = kZero)
      : CapsuleCollider(radius, height, center) {}

  /// Moves as far as it can and reports each contact by `OnControllerHit`. It adds no gravity, and
  /// does nothing while switched off.
  CollisionFlags Move(Vec3 offset);
  /// The last move ended on something.
  bool IsGrounded() const { return flags.below; }
  /// What the last move achieved, over the frame time.
  Vec3 Velocity() const { return velocity; }

 private:
  void OnEnable() override;
  void OnDisable() override;
  void EndStep();
  void ShowBlendedPosition();
  void ShowTruePosition();

  CollisionFlags flags;
  Vec3 velocity;

  bool movedInStep = false;
  Vec3 stepStart;
  Vec3 stepTravel;
  bool blended = false;
  Vec3 trueLocalPosition;
  Vec3 blendedLocalPosition;
};

}  // namespace tarvik
