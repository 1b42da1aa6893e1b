#pragma once

#include <limits>

#include "platform/math/math.h"

namespace tarvik {

inline constexpr float kInfinity = std::numeric_limits<float>::infinity();

/// A rectangle by its lowest corner and its size.
struct Rect {
  float x = 0, y = 0, width = 0, height = 0;

  Vec2 Min() const { return {x, y}; }
  Vec2 Max() const { return {x + width, y + height}; }
  Vec2 Size() const { return {width, height}; }
  Vec2 Center() const { return {x + width / 2, y + height / 2}; }
  bool Contains(Vec2 p) const {
    return p.x >= x && p.x < x + width && p.y >= y && p.y < y + height;
  }
  /// Sharing an edge is not overlapping.
  bool Overlaps(const Rect& other) const {
    return x < other.x + other.width && other.x < x + width && y < other.y + other.height &&
           other.y < y + height;
  }
  Rect Grown(float by) const { return {x - by, y - by, width + 2 * by, height + 2 * by}; }
  bool operator==(const Rect&) const = default;
};

/// A box along the axes. It starts empty and grows round what it is given.
struct Bounds {
  Vec3 min{kInfinity};
  Vec3 max{-kInfinity};

  bool IsEmpty() const { return min.x > max.x; }
  Vec3 Center() const { return (min + max) * 0.5f; }
  Vec3 Size() const { return max - min; }
  bool Contains(Vec3 point) const { return glm::clamp(point, min, max) == point; }
  void Include(Vec3 point) {
    min = glm::min(min, point);
    max = glm::max(max, point);
  }
  void Include(const Bounds& other) {
    min = glm::min(min, other.min);
    max = glm::max(max, other.max);
  }
  /// The smallest box round this one after `matrix`.
  Bounds Transformed(const Mat4& matrix) const;
};

struct Ray {
  Vec3 origin = kZero;
  Vec3 direction = kForward;

  Vec3 At(float distance) const { return origin + direction * distance; }
};

}  // namespace tarvik
