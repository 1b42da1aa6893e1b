#pragma once

#include <vector>

#include "platform/render/mesh_builder.h"

/// The pieces that cars and trailers are put together from, in the vehicle's space with the ground
/// at 0. Where a piece comes in pairs, the right one is given.
namespace tarvik::VehicleParts {

inline constexpr Color kTrim = Color::Hex(0x33363a);
inline constexpr Color kUnderside = Color::Hex(0x1f2022);
inline constexpr Color kChrome = Color::Hex(0xc3c9ce);
inline constexpr Color kGalvanised = Color::Hex(0x8e979e);
inline constexpr Color kTimber = Color::Hex(0xa87d4b);
inline constexpr Color kCanvas = Color::Hex(0xb7a676);
inline constexpr Color kCream = Color::Hex(0xeee6d2);

struct WheelStyle {
  float radius;
  float width;
  Color rim;
};

/// An axle by the middle of its right wheel.
struct Axle {
  Vec3 hub;
  WheelStyle wheel;

  float ArchRadius() const { return wheel.radius + 0.13f; }
};

/// The glazed top of a cabin.
struct Glasshouse {
  float belt, roof;          ///< heights
  float beltHalf, roofHalf;  ///< half widths there
  /// The z of each pillar at the belt and at the roof, front first. With only one there is just a
  /// windscreen.
  std::vector<Vec2> pillars;

  Vec3 Foot(size_t pillar) const { return {beltHalf, belt, pillars[pillar].x}; }
  Vec3 Head(size_t pillar) const { return {roofHalf, roof, pillars[pillar].y}; }
};

inline Vec3 LeftOf(Vec3 point) { return {-point.x, point.y, point.z}; }

/// About the x axis and the same on both sides, so that one mesh serves all four corners.
void Wheel(MeshBuilder& mesh, const WheelStyle& style);
void SpareWheel(MeshBuilder& mesh, const WheelStyle& style, Vec3 center, Quat rotation);
/// `upper`, a side view from the back to the front, closed below with an arch over the axle.
std::vector<Vec2> OverWheel(std::vector<Vec2> upper, const Axle& axle, float sill);
/// A guard round the axle's arches, `width` wide about `x`, that comes down to `sill`.
void Mudguards(MeshBuilder& mesh, const Axle& axle, float x, float width, float sill);
void AxleBeam(MeshBuilder& mesh, const Axle& axle);

void GlasshouseFrame(MeshBuilder& mesh, const Glasshouse& top, Color pillars, Color roof);
void Panes(MeshBuilder& mesh, const Glasshouse& top);
/// Both front seats, the dashboard and the steering column, for a driver at `seat`.
void Cockpit(MeshBuilder& mesh, Vec3 seat, float halfWidth, Color upholstery);
void SteeringWheel(MeshBuilder& mesh);
/// The seams and the handle of a door in the side at `x`, between two (z, y) corners.
void Doors(MeshBuilder& mesh, float x, Vec2 lowerRear, Vec2 upperFront);
void Mirrors(MeshBuilder& mesh, Vec3 root, float height = 0.16f);
void Grille(MeshBuilder& mesh, Vec3 center, Vec2 size, int bars, Color color);
/// Its ends sweep back towards the middle of the vehicle.
void Bumper(MeshBuilder& mesh, Vec3 center, float width, Color color);
void BullBar(MeshBuilder& mesh, Vec3 foot, float height);
void SpotLamp(MeshBuilder& mesh, Vec3 center, float radius);
void JerryCan(MeshBuilder& mesh, Vec3 foot, Color color);
/// Boards along z, laid side by side across x or stacked up y to fill a box.
void Boards(MeshBuilder& mesh, Vec3 center, Vec3 size, Vec3 across, int count);
/// A canvas roof on hoops, over the bed whose right top edge runs from `rear` to `frontZ`.
void Tilt(MeshBuilder& mesh, Vec3 rear, float frontZ, float height, Color color);

}  // namespace tarvik::VehicleParts
