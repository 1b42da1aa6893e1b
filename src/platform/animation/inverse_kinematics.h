#pragma once

#include "platform/scene/scene_object.h"

namespace tarvik {

/// Where the middle joint of a two-bone limb lies when its end reaches for `goal`, bending towards
/// the direction `bend`. Out of reach, the limb points straight at the goal.
Vec3 MiddleJoint(Vec3 root, Vec3 goal, float upperLength, float lowerLength, Vec3 bend);

/// Three bones, each below the one before.
struct Arm {
  Ref<SceneObject> upper;
  Ref<SceneObject> lower;
  Ref<SceneObject> hand;
  Vec3 elbowDirection{0, -1, -0.3f};  ///< where the elbow tends, in the animator's space
};

/// Where a hand is wanted, in the world, and how far it gives up its animated pose for that.
struct HandGoal {
  Vec3 position = kZero;
  float positionWeight = 0;
  Quat rotation = kIdentity;
  float rotationWeight = 0;
};

/// A point in the world to look at. The shares are in 0..1.
struct LookGoal {
  Vec3 point = kZero;
  float weight = 0;
  float body = 0;      ///< how much of the turn the chest makes
  float head = 1;      ///< how much of what is left the head makes
  float clamp = 0.5f;  ///< 0 turns all the way round, 0.5 a quarter turn at most, 1 not at all
};

void PlaceHand(const SceneObject& body, const Arm& arm, const HandGoal& goal);
/// Either bone may be none. The head looks along its forward axis.
void TurnToLook(const SceneObject& body, Ref<SceneObject> chest, Ref<SceneObject> head,
                const LookGoal& goal);

}  // namespace tarvik
