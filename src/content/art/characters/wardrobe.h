#pragma once

#include <array>

#include "platform/render/mesh_builder.h"

/// What characters wear, drawn in the body's space and bound to its bones. The lists are in the
/// catalog's order.
namespace tarvik::Wardrobe {

struct Physique {
  float shoulders = 1;
  float waist = 1;
  float limbs = 1;
};

struct Hat {
  const char* id;
  void (*draw)(MeshBuilder&);  ///< null for a bare head
};

struct Dye {
  const char* id;
  Color color;
};

extern const std::array<Hat, 4> kHats;
inline constexpr Dye kJackets[] = {{"olive", Color::Hex(0x76834a)},
                                   {"orange", Color::Hex(0xf57c22)},
                                   {"brown", Color::Hex(0x8a5a36)},
                                   {"snow", Color::Hex(0xe9eef2)}};
inline constexpr Dye kTrousers[] = {{"khaki", Color::Hex(0xb09c6c)},
                                    {"denim", Color::Hex(0x4a6a98)},
                                    {"black", Color::Hex(0x3a3c42)}};

// These two are drawn in shades of white, for a material to dye.
void Jacket(MeshBuilder& mesh, const Physique& physique);
void Trousers(MeshBuilder& mesh, const Physique& physique);

/// Runs `draw` for the right limb that begins at `bone`, and mirrored for the left one. It is given
/// the limb's first bone.
void BothLimbs(MeshBuilder& mesh, int bone, const std::function<void(int)>& draw);

}  // namespace tarvik::Wardrobe
