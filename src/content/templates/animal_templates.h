#pragma once

#include <string_view>

#include "platform/scene/scene_object.h"

namespace tarvik {

class Texture;

/// Adds a template for every species, as "Animals/" and its name, and a picture, as
/// "Icons/Animals/".
void RegisterAnimalTemplates();
/// A living animal of that species, for a spawner's list.
Template AnimalTemplate(std::string_view species);
/// Its model from the side, for lists.
std::shared_ptr<Texture> SpeciesPicture(const std::string& species);

}  // namespace tarvik
