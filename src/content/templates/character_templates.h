#pragma once

#include <vector>

#include "platform/scene/scene_object.h"

namespace tarvik {

class zq_PlayerModel;

/// Builds one body for each character of the catalog, in its order, under `parent`. Each has a
/// `WeaponSpawner` beside it that knows every gun.
std::vector<Ref<zq_PlayerModel>> BuildArmedBodies(SceneObject& parent);

/// The player's own character, dressed as he chose, with his hands on the wheel.
void SeatChosenCharacter(SceneObject& seat);

}  // namespace tarvik
