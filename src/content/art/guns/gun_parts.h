#pragma once

#include <vector>

#include "platform/render/mesh_builder.h"

/// The pieces that guns are put together from, in a gun's space.
namespace tarvik::GunParts {

inline constexpr float kBore = 0.072f;  ///< the barrel's height above the grip

inline constexpr Color kSteel = Color::Hex(0x565d67);
inline constexpr Color kBlued = Color::Hex(0x363b44);
inline constexpr Color kPolished = Color::Hex(0xb4bcc4);
inline constexpr Color kRubber = Color::Hex(0x232426);
inline constexpr Color kHollow = Color::Hex(0x0d0e10);
inline constexpr Color kBrass = Color::Hex(0xd6a845);
inline constexpr Color kSignalRed = Color::Hex(0xe0392b);

/// An upright cut through a stock or a receiver.
struct Slice {
  float z, bottom, top, width;
};

/// A body through slices; `squareness` runs from an oval at 0 to a rectangle at 1.
void Carve(MeshBuilder& mesh, const std::vector<Slice>& slices, float squareness = 0.35f);
/// A round part along z at `height`, from a profile of (radius, z).
void Turned(MeshBuilder& mesh, float height, const std::vector<Vec2>& profile);
/// The same on the bore, with its hole at the far end.
void Barrel(MeshBuilder& mesh, const std::vector<Vec2>& profile);
/// A rubber pad behind the stock's last slice.
void ButtPad(MeshBuilder& mesh, Slice butt);
/// The trigger in its guard, hanging from `anchor`.
void Trigger(MeshBuilder& mesh, Vec3 anchor);
void PistolGrip(MeshBuilder& mesh);
/// A toothed rail whose foot is at `height`.
void Rail(MeshBuilder& mesh, float from, float to, float height);
/// A scope from its eyepiece at `rear`, on two rings that reach down to `foot`.
void Scope(MeshBuilder& mesh, Vec3 rear, float length, float objectiveRadius, float foot);
/// `count` dark slots through both sides of a part that is `size.x` wide.
void Slots(MeshBuilder& mesh, Vec3 first, Vec3 size, int count = 1, float pitch = 0);
/// The heads of a pin through a part of that width.
void Pin(MeshBuilder& mesh, float z, float y, float width);
void SlingLoop(MeshBuilder& mesh, float z, float y);
/// A turning bolt that ends at `rear` on the bore, with its handle down to the right.
void TurnBolt(MeshBuilder& mesh, float rear, float radius);
/// A ribbed magazine that hangs from the middle of its top edge, bending forward by `curve`.
void BoxMagazine(MeshBuilder& mesh, Vec3 top, Vec3 size, float curve);
/// A cartridge case along z about its middle.
void RifleCase(MeshBuilder& mesh, float length);
void ShotShell(MeshBuilder& mesh);

}  // namespace tarvik::GunParts
