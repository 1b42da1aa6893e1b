#pragma once

#include "platform/scene/scene_object.h"

/// Flashes, dust and smoke. Those that happen once remove themselves.
namespace tarvik::Effects {

/// Plays each time its object is activated, along its forward direction.
void MuzzleFlash(SceneObject& root);
// Where a bullet struck, along the surface's normal.
void Dust(SceneObject& root);
void Wound(SceneObject& root);
/// Where something was picked up, along its forward direction.
void Sparkle(SceneObject& root);
// These rise for as long as their object is active.
void Smoke(SceneObject& root);
void Flames(SceneObject& root);
void CampFlames(SceneObject& root);
/// Left for its maker to remove.
void Explosion(SceneObject& root);

}  // namespace tarvik::Effects
