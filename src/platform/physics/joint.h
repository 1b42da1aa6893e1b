#pragma once

#include <memory>

#include "platform/physics/rigidbody.h"

namespace tarvik {

namespace detail {
class Link;
}

enum class JointMotion { Locked, Limited, Free };

/// A spring that pulls a joint back to where it was made; off while both are 0.
struct JointDrive {
  float spring = 0;  ///< newtons a metre, or newton metres a radian
  float damper = 0;

  bool operator==(const JointDrive&) const = default;
};

/// What a joint allows. Angles are degrees from the pose in which the two bodies were joined.
struct JointShape {
  Vec3 anchor = kZero;  ///< the pivot, in the object's space
  Vec3 axis = kRight;   ///< the joint's x, in the object's space; its y stays nearest to up
  JointMotion xMotion = JointMotion::Free;
  JointMotion yMotion = JointMotion::Free;
  JointMotion zMotion = JointMotion::Free;
  JointMotion xAngularMotion = JointMotion::Free;
  JointMotion yAngularMotion = JointMotion::Free;
  JointMotion zAngularMotion = JointMotion::Free;
  float linearLimit = 0;  ///< metres either way
  float lowAngularXLimit = 0;
  float highAngularXLimit = 0;
  float angularYLimit = 0;  ///< either way
  float angularZLimit = 0;  ///< either way, below 90
  JointDrive linearDrive;
  JointDrive angularDrive;

  bool operator==(const JointShape&) const = default;
};

/// Joins the body on its object to another body, or to the world. The two do not collide. A change
/// of any setting joins them anew, as they stand, at the next physics step.
class ConfigurableJoint : public Component {
 public:
  JointShape shape;
  Ref<Rigidbody> connectedBody;  ///< none for the world; the joint lets go when it is destroyed
  /// The other end is wherever the anchor is when they are joined.
  bool automaticConnectedAnchor = true;
  /// Otherwise it is this point, in the connected object's space.
  Vec3 connectedAnchor = kZero;

  ConfigurableJoint();
  ~ConfigurableJoint() override;

 private:
  void OnEnable() override;
  void OnDisable() override;

  std::unique_ptr<detail::Link> link;
};

}  // namespace tarvik
