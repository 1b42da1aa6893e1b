#pragma once

#include <string_view>

#include "platform/scene/scene_object.h"

namespace tarvik {

/// Adds a template for every species, as "Animals/" and its name.
void RegisterAnimalTemplates();
/// A living animal of that species, for a spawner's list.
Template AnimalTemplate(std::string_view species);

}  // namespace tarvik
