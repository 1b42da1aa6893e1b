#pragma once

#include <LinearMath/btTransform.h>

#include "platform/math/shapes.h"

/// Between our math types and Bullet's. The algebra is the same, so nothing is mirrored.
namespace tarvik::detail {

inline btVector3 ToBullet(Vec3 v) { return {v.x, v.y, v.z}; }
inline btQuaternion ToBullet(Quat q) { return {q.x, q.y, q.z, q.w}; }
inline btTransform ToBullet(const Pose& pose) {
  return btTransform(ToBullet(pose.rotation), ToBullet(pose.position));
}
inline Vec3 FromBullet(const btVector3& v) { return {v.x(), v.y(), v.z()}; }
inline Quat FromBullet(const btQuaternion& q) { return {q.w(), q.x(), q.y(), q.z()}; }

inline Bounds Grown(const Bounds& bounds, float margin) {
  return {bounds.min - margin, bounds.max + margin};
}
inline bool Intersect(const Bounds& a, const Bounds& b) {
  return a.min.x <= b.max.x && b.min.x <= a.max.x && a.min.y <= b.max.y && b.min.y <= a.max.y &&
         a.min.z <= b.max.z && b.min.z <= a.max.z;
}

/// False for what is not a number or too far out to compute with, as a peer's stream may hold.
inline bool IsSane(Vec3 v) { return LengthSquared(v) < 1e18f; }
inline bool IsSane(const Pose& pose) {
  return IsSane(pose.position) && std::abs(glm::dot(pose.rotation, pose.rotation) - 1) < 0.5f;
}

}  // namespace tarvik::detail
