#include "progression/garage/stats_holder.h"

#include "data/ui/slider_widgets.h"

namespace tarvik {
namespace {

/// Gives the slider its range, and finds its text.
Ref<Text> Prepare(Slider& slider, float min, float max) {
  slider.SetRange(min, max);
  return slider.Object().GetInChildren<SliderText>(Inactive::Include)->Object().Get<Text>();
}

}  // namespace

void StatsHolder::OnEnable() {
  damageText = Prepare(damageSlider, minDamage, maxDamage);
  rateText = Prepare(rateSlider, minRate, maxRate);
  ammoText = Prepare(spreadSlider, minSpread, maxSpread);
}

}  // namespace tarvik
