#pragma once

#include <functional>

#include "platform/math/color.h"
#include "platform/scene/scene_object.h"

/// What hunters build and leave behind. Each fills an object that stands on the ground and faces
/// along z, and gives it the colliders it needs.
namespace tarvik::CampModels {

/// A furnished log cabin, whose windows glow at night. Gives its door, which opens by turning
/// right.
SceneObject& Hut(SceneObject& object, Color roof);
/// A crate small enough to carry. Its origin is in its middle.
void LooseCrate(SceneObject& object);
void Tent(SceneObject& object, Color cloth);
/// Crates and a barrel.
void Supplies(SceneObject& object);
/// A ring of stones with firewood in it and logs to sit on.
void Hearth(SceneObject& object);
/// Gives the lantern, which glows at night.
SceneObject& LampPost(SceneObject& object);
/// An arch over the track with a banner and pennants, which marks the unload place from afar.
void Gateway(SceneObject& object);
void LoadingShed(SceneObject& object, Color roof);
/// Stripes painted on the ground in a ring of `radius` metres round the object, which lies on the
/// ground: drivers stop within it. `ground` gives the height of the ground at a point of the
/// object's (x, z), in metres from its own.
void UnloadRing(SceneObject& object, float radius, const std::function<float(Vec2)>& ground);
/// Gives the purse beside him.
SceneObject& FallenHunter(SceneObject& object);

}  // namespace tarvik::CampModels
