#pragma once

#include "platform/scene/component.h"

/// Small components that move cameras, or move with them.
namespace tarvik {

class Camera;

/// Keeps its object over the camera, for weather.
class FollowCamera : public Component {
 public:
  float height = 0;  ///< metres

 private:
  void OnFrame() override;

  Ref<Camera> camera;
};

/// Flies its object by the movement keys; Shift doubles the speed.
class FreeCamera : public Component {
 public:
  float Speed = 0;  ///< metres a second

 private:
  void OnFrame() override;
};

/// Turns its object slowly about the vertical.
class GRCamRotate : public Component {
  void OnFrame() override { Object().Rotate(kUp * 0.3f); }
};

}  // namespace tarvik
