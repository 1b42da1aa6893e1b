#pragma once

#include "platform/ui/widget.h"

namespace tarvik {

/// Lets a touch hit the widget on its object only while that is active.
class IgnoreUiRaycastWhenInactive : public WidgetPart {
 private:
  void OnCreate() override {
    Box().hitFilter = [object = Ref<SceneObject>(Object())](Vec2) { return object->IsActive(); };
  }
};

}  // namespace tarvik
