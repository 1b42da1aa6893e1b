#pragma once

#include <vector>

#include "platform/render/instanced_renderer.h"

/// What grows and lies on the ground, each with its levels of detail. A model stands on its origin
/// and reaches a little below it, so that it does not hover on a slope.
namespace tarvik::Plants {

using Details = std::vector<InstancedRenderer::Detail>;

Details Spruce();
/// A round-crowned tree with a pale trunk.
Details Birch(Color leaves);
Details Bush();
Details Boulder();
/// White, to be tinted like the ground it stands on.
Details Grass();

}  // namespace tarvik::Plants
