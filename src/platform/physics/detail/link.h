#pragma once

#include <BulletDynamics/ConstraintSolver/btGeneric6DofSpring2Constraint.h>

#include <memory>
#include <optional>

#include "platform/physics/joint.h"

namespace tarvik::detail {

/// The simulation's side of a joint: it keeps a constraint in step with the joint's settings and
/// with the two bodies.
class Link {
 public:
  explicit Link(ConfigurableJoint& joint) : joint(joint) {}

  void Update();
  bool Holds(const btRigidBody& rigid) const;
  /// Drops the constraint, until the next `Update`.
  void Release();

 private:
  struct Settings {
    JointShape shape;
    Identity connectedBody;
    bool automatic;
    Vec3 connectedAnchor;

    bool operator==(const Settings&) const = default;
  };

  void Join(const Body& own, const Body* other);
  void Constrain(Body& own, Body* other);

  ConfigurableJoint& joint;
  std::optional<Settings> joined;
  btTransform ownFrame;  ///< from each body's object
  btTransform otherFrame;
  std::unique_ptr<btGeneric6DofSpring2Constraint> constraint;
};

}  // namespace tarvik::detail
