/*
 * Turns points between the world and the screen and keeps the stage's list of enabled cameras.
 * Both directions and the projection use `HalfExtent`, which measures the view at a distance in
 * the shape of `PixelRect`, so they agree on where a point lies. Enabling a camera adds it to the
 * list that `All` sorts and `Main` searches.
 */
#include "platform/render/camera.h"

#include <algorithm>
#include <cmath>
#include <glm/ext/matrix_clip_space.hpp>

#include "platform/core/application.h"
#include "platform/render/detail/stage.h"
#include "platform/render/detail/view.h"
#include "platform/render/texture.h"

namespace tarvik {

std::vector<Ref<Camera>> Camera::All() {
  // Sorts a copy, so the stage's list stays in the order of enabling, which decides between equal
  // depths.
  std::vector<Ref<Camera>> cameras = Stage::Current().cameras;
  std::ranges::stable_sort(cameras, {}, [](const Ref<Camera>& camera) { return camera->depth; });
  return cameras;
}

Ref<Camera> Camera::Main() {
  Ref<Camera> firstOnScreen;
  for (const Ref<Camera>& camera : All()) {
    if (camera->Object().tag == kMainTag) return camera;
    if (!firstOnScreen && !camera->target) firstOnScreen = camera;
  }
  return firstOnScreen;
}

Rect Camera::PixelRect() const {
  const Vec2 size = target ? Vec2(target->Width(), target->Height()) : Screen::Size();
  return {viewport.x * size.x, viewport.y * size.y, viewport.width * size.x,
          viewport.height * size.y};
}

Vec2 Camera::HalfExtent(float distance) const {
  // At least one pixel each way, so a viewport without any area does not divide by zero below.
  const Vec2 size = glm::max(PixelRect().Size(), 1.f);
  // 60 degrees at 10 metres give 10 * tan(30 degrees) = 5.77 up, and on 1600 by 900 pixels 10.26
  // across.
  const float up = orthographic ? orthographicSize
                                : distance * std::tan(Radians(Clamp(fieldOfView, 0.1f, 179)) / 2);
  return {up * size.x / size.y, up};
}

Vec3 Camera::WorldToScreen(Vec3 point) const {
  const Vec3 local = Object().DirectionToLocal(point - Object().Position());
  const Rect rect = PixelRect();
  // Kept at least 0.1 mm from zero, as the next line divides by the extent, but with its sign,
  // which mirrors points behind the camera.
  const Vec2 half = HalfExtent(std::copysign(std::max(std::abs(local.z), 1e-4f), local.z));
  return {rect.Center() + Vec2(local) / half * rect.Size() / 2.f, local.z};
}

Vec3 Camera::ScreenToWorld(Vec3 point) const {
  const Rect rect = PixelRect();
  const Vec2 across = (Vec2(point) - rect.Center()) / rect.Size() * 2.f * HalfExtent(point.z);
  return Object().Position() + Object().DirectionToWorld({across, point.z});
}

Ray Camera::ScreenPointToRay(Vec2 point) const {
  // Two points at different depths give the direction with and without perspective alike.
  const Vec3 origin = ScreenToWorld({point, nearClip});
  return {origin, Normalized(ScreenToWorld({point, farClip}) - origin)};
}

Mat4 Camera::ViewProjection() const {
  const Vec2 half = HalfExtent(nearClip);
  const Mat4 projection = orthographic
                              ? glm::ortho(-half.x, half.x, -half.y, half.y, nearClip, farClip)
                              : glm::frustum(-half.x, half.x, -half.y, half.y, nearClip, farClip);
  return projection * WorldToPose(Object().WorldPose());
}

void Camera::OnEnable() { Stage::Current().cameras.push_back(this); }

void Camera::OnDisable() { std::erase(Stage::Current().cameras, Ref<Camera>(this)); }

}  // namespace tarvik
