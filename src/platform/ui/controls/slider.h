#pragma once

#include "platform/ui/controls/control.h"

namespace tarvik {

/// A value in a range, from left to right. One that is not interactable is a progress bar, and
/// lets touches through.
class Slider : public Control {
 public:
  Ref<SceneObject> fill;    ///< spans its parent up to the value
  Ref<SceneObject> handle;  ///< stands at the value in its parent
  bool wholeNumbers = false;
  Event<float> onValueChanged;

  float Value() const { return value; }
  /// Keeps it in the range, and raises `onValueChanged` when that changes it.
  void SetValue(float newValue);
  /// 0 at the minimum and 1 at the maximum; 0 in an empty range.
  float NormalizedValue() const { return InverseLerp(minValue, maxValue, value); }
  void SetNormalizedValue(float fraction) { SetValue(Lerp(minValue, maxValue, fraction)); }
  float MinValue() const { return minValue; }
  float MaxValue() const { return maxValue; }
  void SetRange(float min, float max);
  void SetMaxValue(float max) { SetRange(minValue, max); }

 private:
  void OnEnable() override;
  void OnPress(const PointerEvent& pointer) override { OnDrag(pointer); }
  void OnRelease() override { onUsed.Raise(); }
  bool TakesDrag(Vec2) const override { return true; }
  void OnDrag(const PointerEvent& pointer) override;
  void ShowValue();

  float value = 0;
  float minValue = 0;
  float maxValue = 1;
};

}  // namespace tarvik
