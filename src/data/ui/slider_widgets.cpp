/*
 * Two of the widgets read a slider above them in every interface pass and turn its fill into text
 * or colour. The timer works the other way: it drives a slider below it from its own clock, and
 * switching its object on and off starts and ends the run.
 */
#include "data/ui/slider_widgets.h"

#include <cmath>

#include "platform/core/format.h"

namespace tarvik {
namespace {

float FillOf(const Slider& slider) {
  // The share of the maximum, 3 of 12 giving 0.25; a maximum of zero counts as empty instead of
  // dividing by it.
  return slider.MaxValue() == 0 ? 0 : slider.Value() / slider.MaxValue();
}

}  // namespace

void SliderText::OnEnable() {
  slider = Object().GetInParents<Slider>();
  text = Object().Get<Text>();
}

void SliderText::OnInterfacePass() {
  if (!slider) return;
  // Cuts toward zero rather than rounding, so 66.7 is shown as 66.
  const auto shown = [this](float number) { return integerOnly ? std::trunc(number) : number; };
  switch (type) {
    case SliderTextType::PERCENT:
      text->SetText(Format(format, shown(FillOf(slider) * 100)));
      break;
    case SliderTextType::SHOW_WITH_MAX:
      text->SetText(Format(format, shown(slider->Value()), shown(slider->MaxValue())));
      break;
    case SliderTextType::SHOW_VALUE_ONLY:
      text->SetText(Format(format, shown(slider->Value())));
      break;
    case SliderTextType::NONE:
      break;
  }
  text->color = gradient.Evaluate(FillOf(slider));
}

void SliderFillGradient::OnEnable() {
  slider = Object().GetInParents<Slider>();
  image = Object().Get<Image>();
}

void SliderFillGradient::OnInterfacePass() {
  if (slider) image->color = gradient.Evaluate(FillOf(slider));
}

void SliderTimer::StartTimer(float duration) {
  seconds = duration;
  Object().SetActive(true);
}

void SliderTimer::StopTimer() {
  timer = 0;
  Object().SetActive(false);
}

void SliderTimer::OnEnable() {
  timer = 0;
  slider = Object().GetInChildren<Slider>();
}

void SliderTimer::OnFrame() {
  timer += Time::Delta();
  const float progress = seconds > 0 ? timer / seconds : 1;
  // The slider gets a share, not seconds: 3 of 10 seconds give 0.3, or 0.7 when inverse.
  slider->SetValue(inverse ? 1 - progress : progress);
  // Whole seconds, so 75.9 reads 01:15. A countdown that ends slightly below zero is cut to 00:00.
  const int clock = static_cast<int>(inverseTimer ? seconds - timer : timer);
  timerText->SetText(Format("{0:00}:{1:00}", clock / 60, clock % 60));
  if (timer > seconds) {
    // Raised before StopTimer, which clears the clock and deactivates the object.
    onFinished.Raise();
    StopTimer();
  }
}

}  // namespace tarvik
