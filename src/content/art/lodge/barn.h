#pragma once

#include "platform/scene/scene_object.h"

namespace tarvik {

/// Metres from the middle of the barn's floor to each of its walls.
inline constexpr float kBarnReach = 11;

/// The eight-sided timber barn that is the hunters' garage, furnished and lit, about the origin of
/// `root`. Its door lies towards -z, and its middle is clear for a car with a trailer.
void BuildBarn(SceneObject& root);

}  // namespace tarvik
