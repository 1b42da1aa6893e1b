#pragma once

#include <memory>

#include "platform/scene/component.h"

namespace tarvik {

namespace detail {
class Body;
}

/// Which of the world's axes a body may not turn about.
struct FrozenAxes {
  bool x = false, y = false, z = false;
};

/// Gives an object mass, so that gravity, forces and contacts move it. The colliders on and under
/// the object are its shape. Writing the object's pose moves the body and keeps its velocity.
class Rigidbody : public Component {
 public:
  float drag = 0;             ///< share of the velocity lost in a second
  float angularDrag = 0.05f;  ///< the same for its spin
  /// Between physics steps the object shows a blend of the last two poses.
  bool interpolate = true;
  /// It is lifted back whenever it is put, or falls, into a terrain that it collides with.
  bool staysAboveGround = true;

  explicit Rigidbody(float mass = 1);
  ~Rigidbody() override;

  /// Kilograms.
  float Mass() const;
  Rigidbody& SetMass(float mass);
  /// A kinematic body moves only with its object, and pushes others without being pushed.
  bool IsKinematic() const;
  Rigidbody& SetKinematic(bool value = true);
  bool UsesGravity() const;
  Rigidbody& SetUseGravity(bool value);
  Rigidbody& FreezeRotation(FrozenAxes axes = {true, true, true});
  /// In the object's space. Until it is set, it is the middle of the solid colliders.
  Rigidbody& SetCenterOfMass(Vec3 point);
  Vec3 WorldCenterOfMass() const;

  /// Where the last physics step, or a later write, left it.
  Pose SimulatedPose() const;
  Vec3 Position() const { return SimulatedPose().position; }
  /// A kinematic body reports how its object moved in the last step, and ignores the setters.
  Vec3 Velocity() const;
  void SetVelocity(Vec3 velocity);
  /// Radians a second about each of the world's axes.
  Vec3 AngularVelocity() const;
  void SetAngularVelocity(Vec3 velocity);
  Vec3 VelocityAt(Vec3 worldPoint) const;

  // In world space. A force or torque acts during the next step only; an impulse acts at once.
  void AddForce(Vec3 force);
  void AddForceAt(Vec3 force, Vec3 worldPoint);
  void AddTorque(Vec3 torque);
  void AddImpulse(Vec3 impulse);

  /// A sleeping body costs nothing until something touches, pushes or moves it.
  bool IsSleeping() const;
  /// Also stops it.
  void Sleep();
  void WakeUp();

 private:
  friend class detail::Body;

  void OnCreate() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnMoved() override;
  void OnParentChanged() override;

  std::unique_ptr<detail::Body> body;
};

}  // namespace tarvik
