#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/math/shapes.h"
#include "platform/scene/scene_object.h"

namespace tarvik {

/// The names of the clips on an animal model's `ClipPlayer`.
namespace AnimalClip {

// On land.
inline constexpr const char* kIdle = "Idle";
inline constexpr const char* kGraze = "Graze";
inline constexpr const char* kWalk = "Walk";
inline constexpr const char* kRun = "Run";
inline constexpr const char* kHit = "Hit";  ///< half a second, then holds
inline constexpr const char* kEscape = "Escape";
inline constexpr const char* kAttack = "Attack";  ///< strikes after 0.3 s, then once a second
inline constexpr const char* kAttackIdle = "AttackIdle";
inline constexpr const char* kAttackRun = "AttackRun";
inline constexpr const char* kEating = "Eating";
// In the air.
inline constexpr const char* kFlap = "Flap";
inline constexpr const char* kGlide = "Glide";  ///< with a few beats now and then
// Both: falls over and stays.
inline constexpr const char* kDead = "Dead";

}  // namespace AnimalClip

/// Metres a second in each moving stage. The gaits are made to match, so that feet do not slide.
struct AnimalPace {
  float walk = 0;
  float run = 0;
  float escape = 0;
  float attackRun = 0;
};

/// A box round a part of an animal.
struct HitVolume {
  enum class Zone { Body, Head, Leg };

  Zone zone;
  Ref<SceneObject> bone;  ///< what carries it, so that it grazes and falls with the model
  Pose pose;              ///< of its centre, in the bone's space
  Vec3 size;
};

/// An animal's looks in the scene, at its real size: one skinned mesh that faces along z, with the
/// origin under its feet (a bird's under its belly). No object in it is scaled.
struct AnimalModel {
  Ref<SceneObject> object;  ///< has the `SkinnedRenderer` and the `ClipPlayer`, not yet playing
  bool isBird = false;
  bool grazes = false;
  std::vector<HitVolume> hitVolumes;  ///< exactly one is the head
  Bounds body;    ///< the trunk, down to the ground: the box to stand and collide with
  Bounds extent;  ///< everything, from antlers to tail

  /// The clips that suit a value of `Animal::AnimalStage`; never empty.
  std::vector<std::string> ClipsOfStage(int stage) const;
};

/// The names of `Animal::AnimalType` in the order of their values, then "Yeti". The functions below
/// throw for any other name.
std::vector<std::string> AnimalModelNames();

/// The speeds at which the species looks its best.
AnimalPace NaturalPace(std::string_view species);

/// Adds the model as the child "Model" of `parent`. A speed left at 0 is the natural one. Meshes
/// and clips are made once and shared.
AnimalModel BuildAnimalModel(SceneObject& parent, std::string_view species, AnimalPace pace = {});

}  // namespace tarvik
