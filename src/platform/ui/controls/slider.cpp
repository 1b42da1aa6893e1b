/*
 * Keeps a number within its range and shows it by the anchors of fill and handle.
 */
#include "platform/ui/controls/slider.h"

#include <cmath>

namespace tarvik {

void Slider::SetValue(float newValue) {
  if (std::isnan(newValue)) return;
  // Rounds before it clamps, so the ends win: 2.7 in a range up to 2.5 gives 2.5.
  newValue = Clamp(wholeNumbers ? std::round(newValue) : newValue, minValue, maxValue);
  if (newValue == value) return;
  value = newValue;
  ShowValue();
  onValueChanged.Raise(value);
}

void Slider::SetRange(float min, float max) {
  minValue = min;
  maxValue = glm::max(min, max);
  SetValue(value);
  // The same value can stand elsewhere in a new range: 5 moves from half to a quarter when 10
  // becomes 20.
  ShowValue();
}

void Slider::OnEnable() {
  Control::OnEnable();
  ShowValue();
}

void Slider::OnDrag(const PointerEvent& pointer) {
  Widget& track = handle ? Widget::Of(handle->Parent()) : Box();
  const Rect span = track.LocalRect();
  SetNormalizedValue(InverseLerp(span.x, span.Max().x, track.ScreenToLocal(pointer.position).x));
}

void Slider::ShowValue() {
  const float fraction = NormalizedValue();
  if (fill) Widget::Of(fill).SetAnchors({0, 0}, {fraction, 1});
  if (handle) Widget::Of(handle).SetAnchors({fraction, 0.5f}, {fraction, 0.5f});
}

}  // namespace tarvik
