#pragma once

#include <array>

#include "platform/math/math.h"

/// The skeleton that all characters share. At rest no bone is turned and the forearms point
/// forward, so that a hand's axes are those of the gun in it.
namespace tarvik::CharacterRig {

/// A limb is three bones in a row.
enum Bone : int {
  Hips,
  Chest,
  Head,
  RightArm,
  RightForearm,
  RightHand,
  LeftArm,
  LeftForearm,
  LeftHand,
  RightThigh,
  RightShin,
  RightFoot,
  LeftThigh,
  LeftShin,
  LeftFoot,
  BoneCount,
};

struct Joint {
  const char* name;
  int parent;  ///< -1 for the hips
  Vec3 place;  ///< in the body's space
};

inline constexpr std::array<Joint, BoneCount> kJoints{{
    {"Hips", -1, {0, 0.95f, 0}},
    {"Chest", Hips, {0, 1.08f, 0}},
    {"Head", Chest, {0, 1.55f, 0}},
    {"RightArm", Chest, {0.2f, 1.42f, 0}},
    {"RightForearm", RightArm, {0.25f, 1.14f, -0.01f}},
    {"RightHand", RightForearm, {0.25f, 1.14f, 0.26f}},
    {"LeftArm", Chest, {-0.2f, 1.42f, 0}},
    {"LeftForearm", LeftArm, {-0.25f, 1.14f, -0.01f}},
    {"LeftHand", LeftForearm, {-0.25f, 1.14f, 0.26f}},
    {"RightThigh", Hips, {0.095f, 0.92f, 0}},
    {"RightShin", RightThigh, {0.105f, 0.51f, 0.015f}},
    {"RightFoot", RightShin, {0.105f, 0.1f, 0}},
    {"LeftThigh", Hips, {-0.095f, 0.92f, 0}},
    {"LeftShin", LeftThigh, {-0.105f, 0.51f, 0.015f}},
    {"LeftFoot", LeftShin, {-0.105f, 0.1f, 0}},
}};

inline constexpr Vec3 kGripInHand{-0.018f, 0.012f, 0.075f};  ///< from the right wrist

constexpr Vec3 PlaceOf(int bone) { return kJoints[bone].place; }

}  // namespace tarvik::CharacterRig
