#pragma once

#include "platform/scene/component.h"

namespace tarvik {

class Control;
struct PointerEvent;

/// Play with a mouse. A click on the view captures the pointer, which from then on looks around and
/// fires, until a window frees it again.
class MouseControls : public Component {
 public:
  Ref<Control> fireButton;
  Ref<SceneObject> hint;  ///< shown while the pointer is free, to a player who uses keys
  /// Panels and overlays that the hint would show through: it waits while any of them is shown.
  std::vector<Ref<SceneObject>> hiddenBy;
  Event<Vec2> onMotion;  ///< pixels right and up

  void OnViewPressed(const PointerEvent& pointer);

 private:
  void OnFrame() override;
};

}  // namespace tarvik
