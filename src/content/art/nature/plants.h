#pragma once

#include <vector>

#include "platform/render/instanced_renderer.h"

/// What grows and lies on the ground, each with its levels of detail. A model stands on its origin
/// and reaches a little below it, so that it does not hover on a slope.
namespace tarvik::Plants {

using Details = std::vector<InstancedRenderer::Detail>;

inline constexpr Color kNeedles = Color::Hex(0x3f7d4e);

/// `tips` colours the upper side of each tier, for snow.
Details Spruce(Color needles = kNeedles, Color tips = kNeedles);
/// A round-crowned tree with a pale trunk.
Details Birch(Color leaves);
/// A forked tree with flat crowns.
Details Acacia(Color leaves);
Details Baobab();
Details Bush(Color leaves);
Details Fern(Color leaves);
Details Reeds(Color stalks);
/// `top` is the moss or the snow on it.
Details Boulder(Color stone, Color top);
Details TermiteMound();
// Patches a few metres across, in white: they are tinted where they are placed.
Details Grass();
Details Flowers();

}  // namespace tarvik::Plants
