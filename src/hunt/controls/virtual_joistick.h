#pragma once

#include "platform/scene/component.h"

namespace tarvik {

class Canvas;
class Widget;

/// The on-screen stick. It reports only a direction: any deflection is a full one.
class VirtualJoistick : public Component {
 public:
  Ref<Widget> joistick;
  Ref<SceneObject> thumb;
  bool useKeyboard = true;  ///< the walking keys stand in for a finger
  /// Every frame: a unit (x, y, 0), or zero at rest.
  Event<Vec3> onPositionUpdate;

  bool Pressed() const { return pressed; }

 private:
  void OnEnable() override;
  void OnDisable() override;
  void OnFrame() override;

  /// The fingers on the screen, in the stick's own space.
  std::vector<Vec2> Fingers() const;
  void WaitForFinger();
  void FollowFinger();

  Ref<Canvas> canvas;
  bool pressed = false;
  Vec2 localJoistickPos{0, 0};
  Vec2 lastJoistickPos{0, 0};
};

}  // namespace tarvik
