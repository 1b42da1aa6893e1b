#pragma once

#include "platform/ui/controls/scroll_view.h"
#include "platform/ui/controls/toggle.h"

/// The small movements of the kit's pieces. They run by real time, so a paused game has them too.
namespace tarvik {

/// The click of a control. It outlasts the screen that the click closes.
void PlayClick();

/// Lets a control give and warm under a finger, and fade while it is locked.
class PressFeedback : public WidgetPart {
 public:
  PressFeedback(Control& control, float pressedScale)
      : control(control), pressedScale(pressedScale) {}

 private:
  void OnEnable() override { depth = 0; }
  void OnInterfacePass() override;

  Ref<Control> control;
  float pressedScale;
  float depth = 0;  ///< 1 while it is pressed
};

/// On a switch's track: slides the knob across and lights the track.
class SwitchSlide : public WidgetPart {
 public:
  SwitchSlide(Toggle& toggle, Widget& knob) : toggle(toggle), knob(knob) {}

 private:
  void OnEnable() override { position.reset(); }
  void OnInterfacePass() override;

  Ref<Toggle> toggle;
  Ref<Widget> knob;
  std::optional<float> position;  ///< 1 when on; none until it is first shown
};

/// Shows along a list's edge which part of it is in view.
class ScrollThumb : public WidgetPart {
 public:
  explicit ScrollThumb(ScrollView& view) : view(view) {}

 private:
  void OnInterfacePass() override;

  Ref<ScrollView> view;
};

/// Grows to its full size whenever it appears.
class PopIn : public WidgetPart {
  void OnEnable() override { shownAt = Time::RealNow(); }
  void OnInterfacePass() override;

  float shownAt = 0;
};

/// Turns clockwise for ever.
class Spin : public Component {
  void OnInterfacePass() override;
};

}  // namespace tarvik
