/*
 * Describes what a camera or a box-shaped volume can see, and tests bounds against it. The frustum
 * comes from the view's combined matrix, and `Sees` adds the limits of layer and distance.
 */
#include "platform/render/detail/view.h"

#include <algorithm>
#include <cmath>
#include <glm/ext/matrix_clip_space.hpp>
#include <glm/matrix.hpp>

#include "platform/render/camera.h"

namespace tarvik {

Mat4 WorldToPose(const Pose& pose) {
  const Quat back = Inverse(pose.rotation);
  // The inverse of a turn and a shift: `back * (point - position)`.
  return Compose(back * -pose.position, back);
}

Frustum::Frustum(const Mat4& viewProjection) {
  const Mat4 rows = glm::transpose(viewProjection);
  for (int i = 0; i < 6; ++i) {
    // A visible point has each of x, y and z between -w and w, which gives two planes per row: `i`
    // of 0 and 1 use x, 4 and 5 use z.
    const Vec4 plane = i % 2 ? rows[3] - rows[i / 2] : rows[3] + rows[i / 2];
    // Unit normals turn plane values into distances, which the radius test needs.
    planes[i] = plane / std::max(Length(Vec3(plane)), 1e-12f);
  }
}

bool Frustum::Touches(Vec3 center, float radius) const {
  return std::ranges::all_of(
      planes, [&](const Vec4& plane) { return Dot(Vec3(plane), center) + plane.w >= -radius; });
}

bool Frustum::Touches(const Bounds& box) const {
  const Vec3 center = box.Center();
  const Vec3 half = box.Size() / 2.f;
  return std::ranges::all_of(planes, [&](const Vec4& plane) {
    // The right side is the box's half extent along the normal. A box near a corner may pass
    // though it lies outside.
    return Dot(Vec3(plane), center) + plane.w >= -Dot(glm::abs(Vec3(plane)), half);
  });
}

View View::Of(const Camera& camera) {
  View view{camera.ViewProjection()};
  view.eye = camera.Object().Position();
  view.rotation = camera.Object().Rotation();
  view.orthographic = camera.orthographic;
  if (!camera.orthographic) {
    // A field of 60 degrees gives 1, and one of 30 gives 0.577 / 0.268 = 2.15.
    view.zoom = std::tan(Radians(30)) / std::tan(Radians(Clamp(camera.fieldOfView, 1, 179) / 2));
  }
  view.layers = camera.layers;
  std::ranges::transform(camera.layerCullDistances, view.reach.begin(),
                         [](float distance) { return distance > 0 ? distance : kInfinity; });
  return view;
}

View View::Box(const Pose& center, Vec3 size) {
  const Vec3 half = size / 2.f;
  View view{glm::ortho(-half.x, half.x, -half.y, half.y, -half.z, half.z) * WorldToPose(center)};
  view.eye = center.position - center.rotation * kForward * half.z;
  view.rotation = center.rotation;
  view.reach.fill(kInfinity);
  return view;
}

bool View::Sees(const Bounds& box, int layer) const {
  return layers.Contains(layer) && !box.IsEmpty() && frustum.Touches(box) &&
         DistanceTo(box) <= reach[layer];
}

}  // namespace tarvik
