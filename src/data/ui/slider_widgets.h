#pragma once

#include <string>

#include "platform/math/curve.h"
#include "platform/ui/controls/slider.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"

namespace tarvik {

/// Writes the value of the slider above it into the text on its object.
class SliderText : public Component {
 public:
  enum class SliderTextType { NONE, PERCENT, SHOW_WITH_MAX, SHOW_VALUE_ONLY };

  SliderTextType type = SliderTextType::PERCENT;
  bool integerOnly = false;
  std::string format = "{0}";  ///< {1} is the maximum, where that is shown
  Gradient gradient;           ///< the text's colour, by how full the slider is

 private:
  void OnEnable() override;
  void OnInterfacePass() override;

  Ref<Slider> slider;
  Ref<Text> text;
};

/// Colours the image on its object by how full the slider above it is.
class SliderFillGradient : public Component {
 public:
  Gradient gradient;

 private:
  void OnEnable() override;
  void OnInterfacePass() override;

  Ref<Slider> slider;
  Ref<Image> image;
};

/// Runs the slider below it, and a clock, for as long as its object is active.
class SliderTimer : public Component {
 public:
  float seconds = 10;
  bool inverse = false;       ///< the bar runs from full to empty
  bool inverseTimer = false;  ///< the clock counts down
  Ref<Text> timerText;
  Event<> onFinished;

  /// On a running timer it changes only the duration.
  void StartTimer(float duration);
  void StartTimer() { StartTimer(seconds); }
  void StopTimer();

 private:
  void OnEnable() override;
  void OnFrame() override;

  Ref<Slider> slider;
  float timer = 0;
};

}  // namespace tarvik
