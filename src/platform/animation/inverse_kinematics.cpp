/*
 * Turns posed bones towards goals in the world: an arm so that its hand reaches a point, a chest
 * and head so that they face one. Both functions start from the rotations the bones have now and
 * blend by weight, so they belong after `Skeleton::Apply`, which would overwrite their result.
 */
#include "platform/animation/inverse_kinematics.h"

#include <algorithm>
#include <cmath>

namespace tarvik {
namespace {

/// Turns a bone about its own origin, so that what pointed along `from` points along `to`.
void Swing(SceneObject& bone, Vec3 from, Vec3 to) {
  bone.SetRotation(FromToRotation(from, to) * bone.Rotation());
}

/// The pitch and yaw of a direction, in degrees.
Vec3 Bearing(Vec3 direction) {
  return {-Degrees(std::atan2(direction.y, Length(Horizontal(direction)))),
          Degrees(std::atan2(direction.x, direction.z)), 0};
}

}  // namespace

Vec3 MiddleJoint(Vec3 root, Vec3 goal, float upperLength, float lowerLength, Vec3 bend) {
  const Vec3 along = Normalized(goal - root);
  // The floor keeps the division below defined when the goal lies on the root.
  const float span = std::max(Distance(root, goal), 1e-4f);
  // The law of cosines: with lengths 5 and 5 and a span of 8, the joint lies 64 / 16 = 4 along the
  // line and 3 off it. At a span of 12 the 6 is clamped to 5, which leaves 0 aside and a straight
  // limb.
  const float squares = upperLength * upperLength - lowerLength * lowerLength + span * span;
  const float ahead = Clamp(squares / (2 * span), -upperLength, upperLength);
  const float aside = std::sqrt(std::max(upperLength * upperLength - ahead * ahead, 0.f));
  return root + along * ahead + Normalized(bend - along * Dot(bend, along)) * aside;
}

void PlaceHand(const SceneObject& body, const Arm& arm, const HandGoal& goal) {
  if (!arm.upper || !arm.lower || !arm.hand) return;
  if (goal.positionWeight > 0) {
    const Vec3 shoulder = arm.upper->Position();
    const Vec3 elbow = arm.lower->Position();
    const Vec3 hand = arm.hand->Position();
    const Vec3 wanted = Lerp(hand, goal.position, goal.positionWeight);
    const Vec3 bend = Lerp(Normalized(ProjectOnPlane(elbow - shoulder, hand - shoulder)),
                           body.DirectionToWorld(arm.elbowDirection), goal.positionWeight);
    const Vec3 newElbow =
        MiddleJoint(shoulder, wanted, Distance(shoulder, elbow), Distance(elbow, hand), bend);
    Swing(*arm.upper, elbow - shoulder, newElbow - shoulder);
    // Turning the upper bone has carried the hand along, so its position is read afresh.
    Swing(*arm.lower, arm.hand->Position() - newElbow, wanted - newElbow);
  }
  if (goal.rotationWeight > 0) {
    arm.hand->SetRotation(Slerp(arm.hand->Rotation(), goal.rotation, goal.rotationWeight));
  }
}

void TurnToLook(const SceneObject& body, Ref<SceneObject> chest, Ref<SceneObject> head,
                const LookGoal& goal) {
  const Ref<SceneObject> eyes = head ? head : chest;
  if (!eyes || goal.weight <= 0) return;

  const Vec3 bearing = Bearing(body.DirectionToLocal(goal.point - eyes->Position()));
  // Pitch and yaw are limited together as one length: a clamp of 0.5 allows 90 degrees.
  const Vec3 turn = ClampLength(bearing, 180 * (1 - Clamp01(goal.clamp)));
  if (chest) {
    const Quat share = Euler(turn * Clamp01(goal.body * goal.weight));
    // The share is a turn in the body's space; the body's rotation and its inverse around it make
    // it a turn in the world.
    chest->SetRotation(body.Rotation() * share * Inverse(body.Rotation()) * chest->Rotation());
  }
  if (head) {
    // Built from the body and not from the chest, so the chest's share is not added twice.
    const Quat facing = body.Rotation() * Euler(turn);
    head->SetRotation(Slerp(head->Rotation(), facing, goal.head * goal.weight));
  }
}

}  // namespace tarvik
