#pragma once

#include "platform/scene/component.h"
#include "platform/ui/widget.h"

namespace tarvik {

class Slider;
class Toggle;

/// What the two panels for the touch controls share: a stored choice, and opening by themselves on
/// a first visit.
class ControlSettings : public Component {
 public:
  bool showOnStart = false;
  Event<> onSettingsShown;
  Event<> onSettingsHide;

  int SelectedSettings() const;
  void SetSelectedSettings(int num);
  /// Not in the guided hunt, neither before its lesson starts nor while it runs.
  static bool CanShow();
  virtual void ShowSettings() { onSettingsShown.Raise(); }
  virtual void HideSettings() { onSettingsHide.Raise(); }
  virtual void ApplySettings(int num) = 0;

 protected:
  explicit ControlSettings(std::string key) : key(std::move(key)) {}
  void OnEnable() override;

 private:
  std::string key;
};

/// The layout of the buttons on foot, and the aim's sensitivity. It sits beside the `FPSCanvas`.
class FPSGUISettings : public ControlSettings {
 public:
  struct GUIHolder {
    Placement fire, zoom, gunInfo, enter, grab;
  };

  std::vector<GUIHolder> settings;  ///< one for each toggle of the group below
  Ref<Slider> senstivitySlider;

  FPSGUISettings() : ControlSettings("fps_gui_settings") {}

  /// The slider's position, in 0..1.
  static float Senstivity();
  void ApplySettings(int num) override;
  void UpdateSenstivity();

 private:
  void OnCreate() override;
  void OnEnable() override;
  void OnDisable() override;
  void Arrange(const GUIHolder& layout);

  std::vector<Ref<Toggle>> toggles;
};

/// How the car is steered.
class CarGUISettings : public ControlSettings {
 public:
  enum Mode { kTilt, kButtons, kWheel };

  CarGUISettings() : ControlSettings("car_gui_settings") {}

  void ShowSettings() override;
  void HideSettings() override;
  void ApplySettings(int num) override;
};

}  // namespace tarvik
