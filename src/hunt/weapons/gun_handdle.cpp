/*
 * Creates the chosen gun's model when enabled without one, fills the gun in from its catalog entry
 * and passes the player's commands on to it. While enabled, a routine casts a ray once a second
 * during zoom and stores the distance. The interface pass turns that distance into the scope's
 * text, so the text can lag the view by about a second.
 */
#include "hunt/weapons/gun_handdle.h"

#include <algorithm>

#include "data/customization/skinnable_renderer.h"
#include "data/save/player_info.h"
#include "hunt/player/fps_controller.h"
#include "platform/core/format.h"
#include "platform/physics/physics.h"
#include "platform/render/camera.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"

namespace tarvik {

const HuntingGunsSettings::GunState& GunHanddle::ChosenGun() {
  const HuntingGunsSettings& catalog = HuntingGunsSettings::Instance();
  const HuntingGunsSettings::GunState* chosen = catalog.FindById(PlayerInfo::CurrentGun());
  // An unknown id falls back to the first entry; an empty catalog makes at() throw.
  return chosen ? *chosen : catalog.guns.at(0);
}

void GunHanddle::SetSkin(SceneObject& model, const HuntingGunsSettings::GunSkin& skin) {
  SkinnableRenderer::ApplySkin(model, skin);
}

void GunHanddle::OnEnable() {
  if (!CurrentGun) InitializeGun();
  StartRoutine(MeasureRange());
}

void GunHanddle::InitializeGun() {
  gunContainer->DestroyChildren();
  const HuntingGunsSettings::GunState& state = ChosenGun();
  // Writes the fallback back, so that the profile names the gun really held.
  if (PlayerInfo::CurrentGun() != state.id) PlayerInfo::SetCurrentGun(state.id);

  SceneObject& model = Instantiate(state.objectTemplate.Load(), gunContainer);
  GunV2& gun = model.Get<GunV2>();
  CurrentGun = gun;
  gun.State = &state;
  gun.clipSize = state.clipSize;
  const int ammo = std::max(state.Ammo(), 0);
  // With a clip size of 5, 12 cartridges become 5 in the clip and 7 spare; 3 become 3 and 0.
  gun.clip = std::min(state.clipSize, ammo);
  gun.pack = ammo - gun.clip;
  // The catalog's damage is for a whole shot: 100 over 8 bullets gives 12 each, the fraction being
  // lost.
  gun.damage = gun.bulletsPerShot > 0 ? state.damage / gun.bulletsPerShot : 0;
  gun.fireAnimTime = state.FireTime();
  gun.fireRate = state.fireRate;
  gun.spread = state.spreadSM / 1000;

  gun.scope = zoomScope;
  if (zoomScope) zoomScope->scopeImage->sprite = gun.opticalSightSprite;
  gun.FPSmotor = Object().Get<FPSController>();
  // Needs the scope and FPSmotor set above, since showing the zoom state uses both.
  gun.SetZooming(false);
  gun.SetCamera(Object().GetInChildren<IdleCamera>(Inactive::Include));
  SetSkin(model, state.CurrentSkin());
}

void GunHanddle::Fire(bool firing) {
  if (CurrentGun) CurrentGun->Fire(firing);
}

void GunHanddle::AutoZoom() {
  if (CurrentGun) CurrentGun->ChangeZoomFactor();
}

void GunHanddle::Zoom() {
  if (CurrentGun) CurrentGun->ChangeZoomState();
}

void GunHanddle::Reload() {
  if (CurrentGun) CurrentGun->Reload();
}

void GunHanddle::Lower() {
  if (CurrentGun) CurrentGun->Lower();
}

void GunHanddle::HoldBreath(int noiseMult) {
  if (CurrentGun) CurrentGun->FPSmotor->Holdbreath(noiseMult);
}

Routine GunHanddle::MeasureRange() {
  while (true) {
    co_await Seconds(1);
    if (!IsZooming()) continue;
    const SceneObject& eye = FPScamera->Object();
    const auto hit =
        Physics::CastRay({eye.Position(), eye.Forward()}, maxDistance, distanceCounterMask);
    distanceToFrontObject = hit ? hit->distance : kInfinity;
  }
}

void GunHanddle::OnInterfacePass() {
  if (!IsZooming() || !zoomScope) return;
  const float metres = distanceToFrontObject;
  // A miss is stored as infinity and so shows INF; 1234 shows as 1.2km and 87.9 as 87m.
  zoomScope->distanceText->SetText(metres > maxDistance ? "INF"
                                   : metres > 1000      ? Format("{0:0.0}km", metres / 1000)
                                                        : Format("{0}m", static_cast<int>(metres)));
}

}  // namespace tarvik
