/*
 * Keeps a Bullet constraint in step with a joint. Update, run in each step, fixes the two frames
 * when the joint's settings have changed, then builds a constraint if none stands. The frames
 * outlive the constraint, so one dropped because a body left the simulation comes back with the
 * same rest pose. A constraint refers to both rigid bodies and must be released before either is
 * removed.
 */
#include "platform/physics/detail/link.h"

#include "platform/physics/detail/body.h"
#include "platform/physics/detail/world.h"

namespace tarvik::detail {
namespace {

void SetAxis(btGeneric6DofSpring2Constraint& constraint, int axis, JointMotion motion, float low,
             float high, JointDrive drive) {
  switch (motion) {
    case JointMotion::Locked:
      // Firm enough that a hitch does not stretch under load.
      constraint.setParam(BT_CONSTRAINT_STOP_ERP, 0.6f, axis);
      return constraint.setLimit(axis, 0, 0);
    case JointMotion::Limited:
      constraint.setLimit(axis, low, high);
      break;
    case JointMotion::Free:
      // Bullet reads a lower limit above the upper one as no limit.
      constraint.setLimit(axis, 1, -1);
      break;
  }
  if (drive == JointDrive{}) return;
  constraint.enableSpring(axis, true);
  constraint.setStiffness(axis, drive.spring);
  constraint.setDamping(axis, drive.damper);
}

// Bullet measures from the centre of mass, the link from the object: an anchor at height 1 with
// the centre at 0.4 becomes 0.6. Without a body the frame is the world's and stays.
btTransform FromCenterOfMass(btTransform frame, const Body* body) {
  if (body) frame.getOrigin() -= ToBullet(body->CenterOfMass());
  return frame;
}

Body* LiveBody(const Ref<Rigidbody>& rigidbody) {
  return rigidbody && Body::Of(*rigidbody).Rigid().isInWorld() ? &Body::Of(*rigidbody) : nullptr;
}

}  // namespace

void Link::Update() {
  Body* own = LiveBody(joint.Object().Get<Rigidbody>());
  Body* other = LiveBody(joint.connectedBody);
  const Settings settings{joint.shape, joint.connectedBody.Id(), joint.automaticConnectedAnchor,
                          joint.connectedAnchor};
  const bool toWorld = settings.connectedBody == Identity{};
  // No other body means the world only if the joint names none; a named one that is not simulated
  // suspends the joint.
  if (!own || own == other || (!other && !toWorld)) return Release();
  if (settings != joined) {
    Release();
    Join(*own, other);
    joined = settings;
  }
  if (own->kinematic && (!other || other->kinematic)) return Release();
  if (!constraint) Constrain(*own, other);

  // Bullet wakes what a kinematic body touches, but not what hangs from it.
  if (other && own->kinematic != other->kinematic) {
    const auto [driver, driven] = own->kinematic ? std::pair(own, other) : std::pair(other, own);
    if (driver->Rigid().isActive()) driven->Rigid().activate();
  }
}

void Link::Join(const Body& own, const Body* other) {
  const Vec3 x = Length(joint.shape.axis) > 0 ? Normalized(joint.shape.axis) : kRight;
  // Crossing a near vertical axis with up would give almost nothing, so (0, 1, 0) is crossed with
  // forward.
  const Vec3 z = Cross(x, std::abs(x.y) < 0.99f ? kUp : kForward);
  ownFrame =
      ToBullet(Pose{joint.shape.anchor * own.Object().Scale(), LookRotation(z, Cross(z, x))});
  // The frames coincide at joining, which makes the present pose the zero for angles, and for
  // positions unless an anchor is set below.
  otherFrame = ToBullet(own.CurrentPose()) * ownFrame;
  if (other) otherFrame = ToBullet(other->CurrentPose()).inverseTimes(otherFrame);
  if (!joint.automaticConnectedAnchor) {
    otherFrame.setOrigin(
        ToBullet(joint.connectedAnchor * (other ? other->Object().Scale() : kOne)));
  }
}

void Link::Constrain(Body& own, Body* other) {
  // In this order of angles only z cannot pass a right angle, so a hitch can swing wide.
  constraint = std::make_unique<btGeneric6DofSpring2Constraint>(
      other ? other->Rigid() : btTypedConstraint::getFixedBody(), own.Rigid(),
      FromCenterOfMass(otherFrame, other), FromCenterOfMass(ownFrame, &own), RO_XZY);
  constraint->setOverrideNumSolverIterations(30);  // with the usual ten, a long arm sags
  const JointShape& shape = joint.shape;
  // Runs from 0 to 5, linear before angular, so the order of the calls picks the axis.
  int axis = 0;
  for (const JointMotion motion : {shape.xMotion, shape.yMotion, shape.zMotion}) {
    SetAxis(*constraint, axis++, motion, -shape.linearLimit, shape.linearLimit, shape.linearDrive);
  }
  // Bullet counts these angles the other way round.
  const auto setAngle = [&](JointMotion motion, float low, float high) {
    // Limits swap places as well as sign: -20 to 45 becomes -45 to 20. Negated alone, they would
    // cross and free the axis.
    SetAxis(*constraint, axis++, motion, Radians(-high), Radians(-low), shape.angularDrive);
  };
  setAngle(shape.xAngularMotion, shape.lowAngularXLimit, shape.highAngularXLimit);
  setAngle(shape.yAngularMotion, -shape.angularYLimit, shape.angularYLimit);
  setAngle(shape.zAngularMotion, -shape.angularZLimit, shape.angularZLimit);
  TheWorld().Dynamics().addConstraint(constraint.get(), other != nullptr);
  own.Rigid().activate();
}

bool Link::Holds(const btRigidBody& rigid) const {
  return constraint &&
         (&constraint->getRigidBodyA() == &rigid || &constraint->getRigidBodyB() == &rigid);
}

void Link::Release() {
  if (!constraint) return;
  // Woken first, while the constraint still names them; a sleeping body would otherwise stay
  // hanging.
  constraint->getRigidBodyA().activate();
  constraint->getRigidBodyB().activate();
  TheWorld().Dynamics().removeConstraint(constraint.get());
  constraint.reset();
}

}  // namespace tarvik::detail
