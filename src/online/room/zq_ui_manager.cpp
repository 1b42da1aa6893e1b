/*
 * Drives the damage flash, the pause menu's two choices, the ammunition display and the black
 * fade. The routines change opacity a little each frame; the menu choices hand over to the online
 * and room controllers.
 */
#include "online/room/zq_ui_manager.h"

#include <algorithm>

#include "online/network/zq_coop_utils.h"
#include "online/room/zq_online_controller.h"
#include "online/room/zq_room_controller.h"
#include "platform/core/format.h"
#include "platform/ui/canvas.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"

namespace tarvik {

void zq_PlayerUI::OnDamage() {
  // Two flashes at once would pull the opacity both ways; the new one goes on from where the old
  // one stopped.
  StopAllRoutines();
  StartRoutine(Flash());
}

// From clear, it rises in a seventh of a second, holds for two and fades in one.
Routine zq_PlayerUI::Flash() {
  for (; DamageAlpha->alpha < 1;
       DamageAlpha->alpha = Clamp01(DamageAlpha->alpha + Time::Delta() * 7))
    co_await NextFrame();
  co_await Seconds(2);
  for (; DamageAlpha->alpha > 0; DamageAlpha->alpha = Clamp01(DamageAlpha->alpha - Time::Delta()))
    co_await NextFrame();
}

void zq_PlayerUI::SetDeathText() { LivesText->SetText(DeathText); }
void zq_PlayerUI::UpdateRespawnText(float t) { RespawnCountText->SetText(Format("{0:0.0}", t)); }

void zq_UIManager::Respawn() {
  PauseMenuUI->SetActive(false);
  zq_OnlineController::Instance()->OnJoinRoom();
}

void zq_UIManager::LeaveRoom() {
  // Only asks to leave here; the online controller loads the menu once the room is left.
  if (Net().InRoom()) return zq_RoomController::Instance()->LeaveRoom();
  zq_CoopUtils::LoadLevel(zq_OnlineController::Instance()->ReturnScene);
}

void zq_UIManager::DisplayGunButtons(bool shown) {
  for (SceneObject& button : gunButtons) button.SetActive(shown);
}

void zq_UIManager::DisplayAmmo(int current, int toReload) {
  currentBullets->SetText(std::to_string(current));
  reloadBullets->SetText(std::to_string(toReload));
}

Routine zq_UIManager::FadeIn(float t) {
  BlackBackground->Object().SetActive(true);
  for (BlackBackground->color.a = Clamp01(t); BlackBackground->color.a > 0;
       BlackBackground->color.a = std::max(BlackBackground->color.a - Time::Delta(), 0.f))
    co_await NextFrame();
  BlackBackground->Object().SetActive(false);
}

// Starts from the present opacity, so 0.2 reaches 0.7 in half a second, and a darker one stays as
// it is.
Routine zq_UIManager::FadeOut(float t) {
  BlackBackground->Object().SetActive(true);
  for (t = Clamp01(t); BlackBackground->color.a < t;
       BlackBackground->color.a = std::min(BlackBackground->color.a + Time::Delta(), t))
    co_await NextFrame();
}

}  // namespace tarvik
