#pragma once

#include <memory>
#include <string>

#include "platform/math/color.h"
#include "platform/scene/component.h"

/// Small components for screens.
namespace tarvik {

class Slider;
class Texture;

/// Lets touches through the clear parts of the image beside it.
class AlphaButtonClickMask : public Component {
  void OnStart() override;
};

/// Draws a texture in the middle of the screen.
class Crosshair : public Component {
 public:
  std::shared_ptr<Texture> CrosshairImg;

 private:
  void OnInterfacePass() override;
};

/// Mixes a colour from three sliders.
class ColorPickerBySliders : public Component {
 public:
  Color color;
  Ref<Slider> redSlider, greenSlider, blueSlider;

 private:
  void OnFrame() override;
};

/// Lists the desktop's controls over the scene, and steps through a camera's presets with F.
class HowTo : public Component {
 public:
  static constexpr int kRandomPreset = -1;

  std::string presetname = "Random Presets";
  int presetCount = 0;
  Event<int> onPresetChosen;

 private:
  void OnFrame() override;
  void OnInterfacePass() override;

  int preset = kRandomPreset;
};

}  // namespace tarvik
