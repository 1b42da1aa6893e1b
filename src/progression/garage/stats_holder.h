#pragma once

#include "platform/ui/controls/slider.h"
#include "platform/ui/text.h"

namespace tarvik {

/// The gun shop's three bars, with the text that each has below it in the hierarchy.
class StatsHolder : public Component {
 public:
  Ref<Slider> damageSlider;
  Ref<Slider> rateSlider;
  Ref<Slider> spreadSlider;
  int minDamage = 0;
  int maxDamage = 100;
  float minRate = 0.01f;  ///< shots a minute
  float maxRate = 1300;
  float minSpread = 0;  ///< centimetres at 100 metres
  float maxSpread = 30;

  // Found when it is enabled.
  Ref<Text> damageText;
  Ref<Text> rateText;
  Ref<Text> ammoText;  ///< of the spread

 private:
  void OnEnable() override;
};

}  // namespace tarvik
