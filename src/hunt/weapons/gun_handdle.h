#pragma once

#include "hunt/weapons/gun_v2.h"

namespace tarvik {

/// The player's hands: they take the chosen gun from the catalog, pass the HUD's commands on to it
/// and measure the range through its scope.
class GunHanddle : public Component {
 public:
  Ref<Camera> FPScamera;
  Ref<Scope> zoomScope;
  Ref<SceneObject> gunContainer;
  LayerMask distanceCounterMask;
  float maxDistance = 2000;  ///< metres

  Ref<GunV2> CurrentGun;

  /// The entry that the profile names, or else the catalog's first.
  static const HuntingGunsSettings::GunState& ChosenGun();
  static void SetSkin(SceneObject& model, const HuntingGunsSettings::GunSkin& skin);

  // Without a gun these do nothing.
  void Fire(bool firing);
  void AutoZoom();
  void Zoom();
  void Reload();
  void Lower();
  /// 0 holds the breath and 1 lets it go.
  void HoldBreath(int noiseMult);
  float CurrentZoomFactor() const { return CurrentGun ? CurrentGun->GetZoomFactor() : 1; }

 private:
  void OnEnable() override;
  void OnDisable() override { StopAllRoutines(); }
  void OnInterfacePass() override;

  void InitializeGun();
  Routine MeasureRange();
  bool IsZooming() const { return CurrentGun && CurrentGun->Zooming(); }

  float distanceToFrontObject = 0;
};

}  // namespace tarvik
