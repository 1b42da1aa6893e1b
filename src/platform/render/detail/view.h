#pragma once

#include <array>

#include "platform/math/shapes.h"
#include "platform/scene/layers.h"

namespace tarvik {

class Camera;

/// From the world into the space of something that stands at `pose`.
Mat4 WorldToPose(const Pose& pose);

/// The six planes round what a view shows. Its tests may say yes just outside a corner.
class Frustum {
 public:
  explicit Frustum(const Mat4& viewProjection);

  bool Touches(Vec3 center, float radius) const;
  bool Touches(const Bounds& box) const;

 private:
  std::array<Vec4, 6> planes;  ///< facing inwards
};

/// What one pass looks at, and how closely.
struct View {
  Mat4 viewProjection;
  Frustum frustum{viewProjection};
  Vec3 eye = kZero;  ///< distances count from here
  Quat rotation = kIdentity;
  bool orthographic = true;
  float zoom = 1;  ///< how much larger things look than at 60 degrees
  LayerMask layers = LayerMask::All();
  std::array<float, kLayerCount> reach{};  ///< metres, for each layer

  static View Of(const Camera& camera);
  /// Looks straight through a box of that size round `center`.
  static View Box(const Pose& center, Vec3 size);

  float DistanceTo(const Bounds& box) const {
    return Distance(eye, glm::clamp(eye, box.min, box.max));
  }
  bool Sees(const Bounds& box, int layer) const;
};

}  // namespace tarvik
