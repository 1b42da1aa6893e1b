#pragma once

#include "platform/math/color.h"
#include "platform/scene/component.h"

namespace tarvik {

class FPSCanvas;
class Image;

/// The online HUD's health bar, and its switch between driving and walking.
class zq_VehicleUI : public Component {
 public:
  // Shares of the health below which the bar changes colour.
  static constexpr float Bad = 0.15f;
  static constexpr float Medium = 0.3f;

  Ref<Image> humanHealthBar;
  Ref<SceneObject> carCanvas;
  Ref<FPSCanvas> fpsControls;
  Color good = kGreen, medium = kYellow, bad = kRed;

  void SetHealth(Image& bar, float health) const;
  void SetHumanHealth(float health) const { SetHealth(humanHealthBar, health); }
  Color SetColor(float value) const { return value < Bad ? bad : value < Medium ? medium : good; }

 private:
  void OnCreate() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnEnter() { ShowDriving(true); }
  void OnExit() { ShowDriving(false); }
  void ShowDriving(bool driving);
};

}  // namespace tarvik
