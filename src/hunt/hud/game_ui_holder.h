#pragma once

#include "platform/math/curve.h"
#include "platform/scene/component.h"

namespace tarvik {

class CarTrunkController;
class GPSNavigator;
class Graphic;
class PlayerController;
class Slider;
class Text;

/// The parts of the hunt's screen that show on foot and in the car alike. The online ones may be
/// left unset.
class GameUIHolder : public Component {
 public:
  Ref<SceneObject> damageUI;
  Ref<SceneObject> damageImage;
  Ref<SceneObject> DeathUI;
  std::vector<Ref<SceneObject>> disableObjects;  ///< hidden while a settings panel is open

  Ref<GPSNavigator> miniMap;  ///< both are none in a hunt without maps
  Ref<GPSNavigator> fullMap;

  Ref<Slider> tonnageSlider;
  Gradient tonnageSliderGradient;   ///< by how full the trunk is
  float tonnagePopupTime = 5;       ///< seconds
  std::string tonnagePopupTitle;    ///< language ids
  std::string tonnagePopupMessage;  ///< while something is loaded, which could be unloaded first
  std::string tonnagePopupEmptyMessage;  ///< when the car could not carry it even empty

  Ref<Text> timer;
  Ref<SceneObject> gameEnd;
  Ref<Text> endCountdown;
  Ref<SceneObject> disconneced;
  Ref<SceneObject> connecting;
  Ref<Text> deathTimerText;

  void SettingsOpen(bool active);
  /// Makes the arrows of both maps show where he is and looks.
  void FollowOnMaps(PlayerController& player);
  /// Says that the animal does not fit in the car, and lets its gauge pulse.
  void HighlightTonnageGUI();
  void OnRestartButtonPressed();

  /// Seconds until the respawn.
  void ShowTime(int time);
  /// What is left of the round.
  void SetTime(const std::string& time);
  void ShowEndUI();
  void UpdateEndUI(int time);
  void ShowDisconnectedUI();
  void SetConnecting(bool active);

 private:
  void OnEnable() override;
  void OnInterfacePass() override;
  Routine HighlightTransform(Ref<SceneObject> object, Vec3 scaleFrom, Vec3 scaleTo, float time);

  Ref<CarTrunkController> trunkController;
  Ref<Graphic> sliderGraphic;
  Vec3 sliderScale = kOne;
};

}  // namespace tarvik
