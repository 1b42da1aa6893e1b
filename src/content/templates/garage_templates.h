#pragma once

#include "platform/scene/scene_object.h"

namespace tarvik {

/// Registers "Garage/Cars/<id>": each car's model, with a tow ball for a trailer's.
void RegisterGarageTemplates();

/// All the characters' bodies under one `GaragePlayerAnimator`.
Template GarageCharacterTemplate();

}  // namespace tarvik
