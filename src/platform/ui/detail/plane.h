#pragma once

#include <array>

#include "platform/math/shapes.h"

namespace tarvik {

/// An object's x and y axes as they lie on a flat surface. Depth plays no part, so a widget whose
/// z scale is 0 is as good as any.
struct Plane {
  Vec2 origin{0, 0};
  Vec2 right{1, 0};
  Vec2 up{0, 1};

  Plane() = default;
  explicit Plane(const Mat4& matrix) : origin(matrix[3]), right(matrix[0]), up(matrix[1]) {}

  Vec2 ToSurface(Vec2 point) const { return origin + right * point.x + up * point.y; }

  /// Far outside any rectangle when the plane is squashed flat.
  Vec2 ToLocal(Vec2 point) const {
    const float area = right.x * up.y - right.y * up.x;
    if (area == 0) return Vec2(1e9f);
    const Vec2 d = point - origin;
    return Vec2(d.x * up.y - d.y * up.x, d.y * right.x - d.x * right.y) / area;
  }

  /// Anticlockwise from the bottom left.
  std::array<Vec2, 4> Corners(const Rect& rect) const {
    return {ToSurface(rect.Min()), ToSurface({rect.Max().x, rect.y}), ToSurface(rect.Max()),
            ToSurface({rect.x, rect.Max().y})};
  }

  Rect BoxAround(const Rect& rect) const {
    Vec2 low(kInfinity), high(-kInfinity);
    for (const Vec2& corner : Corners(rect)) {
      low = glm::min(low, corner);
      high = glm::max(high, corner);
    }
    return {low.x, low.y, high.x - low.x, high.y - low.y};
  }
};

/// What two rectangles share; without width or height when that is nothing.
inline Rect Overlap(const Rect& a, const Rect& b) {
  const Vec2 low = glm::max(a.Min(), b.Min());
  const Vec2 size = glm::max(glm::min(a.Max(), b.Max()) - low, Vec2(0));
  return {low.x, low.y, size.x, size.y};
}

/// The most that a rectangle's corners can be rounded, up to `radius`.
inline float FittedRadius(const Rect& rect, float radius) {
  return glm::min(radius, glm::min(rect.width, rect.height) / 2);
}

/// How far a point lies outside a rectangle with round corners; negative inside.
inline float DistanceToRounded(const Rect& rect, float radius, Vec2 point) {
  radius = FittedRadius(rect, radius);
  const Vec2 past = glm::abs(point - rect.Center()) - rect.Size() / 2.f + radius;
  return Length(glm::max(past, Vec2(0))) + glm::min(glm::max(past.x, past.y), 0.f) - radius;
}

}  // namespace tarvik
