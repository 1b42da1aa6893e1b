#pragma once

#include "platform/ui/controls/control.h"

namespace tarvik {

/// Lets at most one of the toggles below its object be on.
class ToggleGroup : public WidgetPart {
 public:
  bool allowSwitchOff = false;  ///< a tap may switch off the one that is on
};

/// A switch. It belongs to the nearest toggle group above it, if there is one.
class Toggle : public Control {
 public:
  Ref<SceneObject> onMark;  ///< active exactly while it is on
  Event<bool> onValueChanged;

  bool IsOn() const { return on; }
  /// Raises `onValueChanged` when that changes it.
  void SetOn(bool value);

 private:
  void OnEnable() override;
  void OnTap(const PointerEvent&) override;

  bool on = false;
};

}  // namespace tarvik
