#pragma once

#include "platform/scene/component.h"

namespace tarvik {

class Animal;
class Button;
class FPSInputController;
class GameController;
class GameUIHolder;
class GunHanddle;
class HoldButton;
class Image;
class MultySpriteButton;
class PlayerController;
class Slider;
class SliderTimer;
class Text;
class Toggle;
struct PointerEvent;

struct GunInfoHolder {
  Ref<SceneObject> panel;
  Ref<Text> ammoText;
  Ref<Text> gunNameText;
  Ref<Image> gunImage;
};

struct PlayerInfoHolder {
  Ref<Slider> healthSlider;
};

/// The HUD on foot. It shows the player's gun and health, offers what is within his reach, and
/// passes every control on to the hunt's controller, the gun or the look.
class FPSCanvas : public Component {
 public:
  Ref<Button> enterButton;
  Ref<MultySpriteButton> closeButton;  ///< the car's lock: open, then shut
  Ref<Button> catchButton;
  Ref<HoldButton> fireButton;
  Ref<Button> zoomButton;
  GunInfoHolder gunInfo;
  PlayerInfoHolder playerInfo;
  Ref<SceneObject> hitMarker;  ///< it hides itself
  Ref<Button> trapPlaceButton;
  Ref<Text> trapsCountText;
  Ref<SliderTimer> trapTimer;
  Ref<Toggle> flashLightToggle;
  /// Everything that the player acts through. A dead player has none of it, and only sees his
  /// health bar run out.
  Ref<SceneObject> controls;

  void OnZoomPressed();
  void OnReloadPressed();
  void OnCarEnterPressed();
  void OnCatchPressed();
  void OnSpawnTrapPressed();
  void OnOpenCloseCar();
  void OnDrag(const PointerEvent& pointer);
  void OnMouseLook(Vec2 motion);
  void OnMove(Vec3 direction);
  void HoldBreath(bool held);
  void SetFlashLightEnabled(bool value);
  /// The player neither walks nor aims while a settings panel is open.
  void SetSettingsVisible(bool visible);

  void UpdateTrapsUI();
  void UpdateGunUI();
  /// Online, before the HUD is shown.
  void OnLocalSpawn(PlayerController& controller);

 private:
  void OnEnable() override;
  void OnDisable() override;
  void OnStart() override { UpdateGunUI(); }
  void OnInterfacePass() override;

  void ShowControls(bool shown);
  /// Nothing else tells the player that the stick and the trigger have been let go.
  void LetGo();
  void ShowAmmunition();
  void ShowWhatIsNear();
  void ShowHitMarker();
  void ShowReward(Animal& animal);

  Ref<PlayerController> playerController;
  Ref<FPSInputController> inputController;
  Ref<GameController> gameController;
  Ref<GunHanddle> handdle;
};

}  // namespace tarvik
