#pragma once

#include "platform/math/color.h"
#include "platform/scene/component.h"

namespace tarvik {

class CanvasGroup;
class Image;
class Text;
class zq_VehicleUI;

/// The flash and the death screen of the health that other players and falls can take.
class zq_PlayerUI : public Component {
 public:
  static constexpr const char* DeathText = "<color=red>DEAD</color>\nRespawn in";

  Ref<CanvasGroup> DamageAlpha;
  Ref<SceneObject> DeathUI;
  Ref<Text> RespawnCountText;
  Ref<Text> LivesText;

  void OnDamage();
  void SetDeathText();
  void UpdateRespawnText(float t);

 private:
  Routine Flash();
};

/// The online parts of a level's screen, for those who need to reach them, and the pause menu's two
/// ways on.
class zq_UIManager : public Component {
 public:
  static constexpr Color Active = kWhite;
  static constexpr Color Inactive = kBlack;

  Ref<SceneObject> PauseMenuUI;
  Ref<zq_VehicleUI> VehicleUI;
  Ref<zq_PlayerUI> PlayerUI;
  Ref<Image> BlackBackground;
  std::vector<Ref<SceneObject>> gunButtons;
  Ref<SceneObject> sniperCrosshair;
  Ref<Text> currentBullets;
  Ref<Text> reloadBullets;

  static Ref<zq_UIManager> Instance() { return Find<zq_UIManager>(); }
  static Color SetColor(bool active) { return active ? Active : Inactive; }

  void Respawn();
  /// Back to the menu, whether or not there is a room to leave.
  void LeaveRoom();
  void DisplayGunButtons(bool shown);
  void DisplaySniperScope(bool shown) { sniperCrosshair->SetActive(shown); }
  void DisplayAmmo(int current, int toReload);
  /// Lifts the black background from that opacity, a whole one a second.
  Routine FadeIn(float t);
  /// Lowers it until it has that opacity.
  Routine FadeOut(float t);

 private:
  void OnDisable() override { StopAllRoutines(); }
};

}  // namespace tarvik
