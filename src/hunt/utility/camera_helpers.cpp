/*
 * Moves objects once a frame, either to a height over the main camera or along their own axes by
 * input.
 */
#include "hunt/utility/camera_helpers.h"

#include "platform/input/input.h"
#include "platform/render/camera.h"

namespace tarvik {

void FollowCamera::OnFrame() {
  // Looked up again when the camera held is gone or switched off, so a change of camera is
  // followed.
  if (!camera || !camera->IsActiveAndEnabled()) camera = Camera::Main();
  if (camera) Object().SetPosition(camera->Object().Position() + kUp * height);
}

void FreeCamera::OnFrame() {
  const Vec3 way = Object().Forward() * Input::Value(Axis::Vertical) +
                   Object().Right() * Input::Value(Axis::Horizontal);
  Object().Move(way * (Input::IsHeld(Key::LeftShift) ? 2 * Speed : Speed) * Time::Delta());
}

}  // namespace tarvik
