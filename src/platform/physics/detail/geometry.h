#pragma once

#include <BulletCollision/CollisionShapes/btConvexShape.h>

#include <functional>
#include <memory>
#include <optional>

#include "platform/physics/detail/convert.h"

namespace tarvik {
class TerrainData;
}

namespace tarvik::detail {

/// A collider's shape at its present scale.
struct Geometry {
  std::shared_ptr<const void> source;  ///< what `shape` reads but does not own
  std::unique_ptr<btCollisionShape> shape;
  Vec3 offset = kZero;  ///< metres from the collider's centre to the shape's origin
  const TerrainData* terrain = nullptr;
};

/// Metres by which boxes and hulls are rounded; distances are exact down to this depth.
inline constexpr float kShapeMargin = 0.01f;

/// A shape somewhere in the world.
struct PlacedShape {
  const btCollisionShape* shape;
  btTransform transform;

  Bounds WorldBounds() const;
};

/// Where a probe comes nearest to a shape.
struct Gap {
  float distance;  ///< negative when they overlap
  Vec3 point;      ///< on the shape
  Vec3 normal;     ///< from the shape towards the probe
};

/// Where a moving probe is stopped.
struct Impact {
  float travel;
  Vec3 point;
  Vec3 normal;
};

// A probe is always convex; the shape it is held against may be of any kind.

/// The smallest gap, unless it is wider than `range`.
std::optional<Gap> NearestGap(const PlacedShape& probe, const PlacedShape& target, float range);
bool Touch(const PlacedShape& a, const PlacedShape& b);
/// Moves the probe along a unit direction until only `clearance` is left. A probe that starts
/// nearer than that may still move along or away.
std::optional<Impact> Sweep(const PlacedShape& probe, Vec3 direction, float length, float clearance,
                            const PlacedShape& target);
/// A ray with a unit direction. From inside a convex shape it hits nothing.
std::optional<Impact> Trace(const Ray& ray, float length, const PlacedShape& target);

}  // namespace tarvik::detail
