#pragma once

#include "platform/render/mesh_builder.h"

/// What stands and hangs in the hunters' barn. A piece has its back to the plane z = 0 and its foot
/// on the origin, unless it says otherwise.
namespace tarvik::Furniture {

inline constexpr Color kTimber = Color::Hex(0x5B3A22);
inline constexpr Color kPlank = Color::Hex(0xA5774D);
inline constexpr Color kStone = Color::Hex(0x8C857B);
inline constexpr Color kIron = Color::Hex(0x33373A);
inline constexpr Color kLamplight = Color::Hex(0xFFDC96);

void Fireplace(MeshBuilder& mesh);
/// To be drawn unlit, in the fireplace.
void Flames(MeshBuilder& mesh);
void Woodpile(MeshBuilder& mesh);
void Armchair(MeshBuilder& mesh);
void Workbench(MeshBuilder& mesh);
void ToolChest(MeshBuilder& mesh);
void Shelves(MeshBuilder& mesh);
/// A cabinet with pegs for five guns, the lowest at `kRackFoot`.
void GunRack(MeshBuilder& mesh);
inline constexpr float kRackFoot = 1.2f, kRackStep = 0.36f;  ///< metres

// These hang, centred on the origin.
void Antlers(MeshBuilder& mesh);
void WallMap(MeshBuilder& mesh);
void Target(MeshBuilder& mesh);

// These stand free, round the origin.
void Crates(MeshBuilder& mesh);
void Drums(MeshBuilder& mesh);
void Tyres(MeshBuilder& mesh);
void Rug(MeshBuilder& mesh);
void Plinth(MeshBuilder& mesh);
inline constexpr float kPlinthHeight = 0.35f;

}  // namespace tarvik::Furniture
