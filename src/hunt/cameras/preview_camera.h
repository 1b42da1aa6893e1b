#pragma once

#include "data/app/singletone_behaviour.h"

namespace tarvik {

/// Circles a spot, and keeps its object looking at it.
class PreviewCamera : public SingletoneBehaviour<PreviewCamera> {
 public:
  Ref<SceneObject> spawn;
  float speed = 5;     ///< degrees a second
  float distance = 6;  ///< metres
  float height = 1;
  float angle = 0;

 private:
  void OnFrame() override {
    angle = Repeat(angle + Time::Delta() * speed, 360);
    const Vec3 middle = spawn->Position();
    Object()
        .SetPosition(middle + AngleAxis(angle, kUp) * Vec3(0, height, -distance))
        .LookAt(middle);
  }
};

}  // namespace tarvik
