/*
 * Floats a player's name over Target. OnStart builds the tag on the world canvas from UITemplate,
 * and OnLateFrame then places, scales, turns and hides it by the distance to the rendered camera.
 * ShowUI switches the whole object, which also ends the work of each frame, while Show switches
 * just the text and the image, so the distance is still measured and the tag can return.
 */
#include "online/players/zq_draw_name.h"

#include "hunt/events/event_manager.h"
#include "online/network/zq_coop_utils.h"
#include "online/room/zq_online_controller.h"
#include "platform/render/camera.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"

namespace tarvik {

void zq_DrawName::OnStart() {
  cacheUI = Instantiate(UITemplate, zq_OnlineController::Instance()->WorldCanvas);
  m_Text = cacheUI->GetInChildren<Text>();
  background = cacheUI->GetInChildren<Image>();
}

void zq_DrawName::OnEnable() {
  if (isMine()) EventManager::onLocalPlayerDeath.Add(this, &zq_DrawName::OnLocalDeath);
}

void zq_DrawName::OnDisable() {
  EventManager::onLocalPlayerDeath.RemoveAll(this);
  if (cacheUI) cacheUI->Destroy();
}

void zq_DrawName::ShowUI(bool show) {
  if (cacheUI) cacheUI->SetActive(show);
}

void zq_DrawName::Show(bool show) {
  m_Text->SetEnabled(show);
  background->SetEnabled(show);
}

void zq_DrawName::OnLateFrame() {
  if (!Target || !cacheUI || !cacheUI->IsActiveSelf()) return;
  const Ref<Camera> camera = zq_OnlineController::Instance()->CameraRendered();
  if (!camera) return;
  const float distance = Distance(Target->Position(), camera->Object().Position());
  Show(distance <= Thrashold);
  // At 40 metres this gives 0.6, and an offset of 2.6; the limits hold below 10 and above 80
  // metres.
  const float scale = Clamp(distance * 0.015f, 0.15f, 1.2f);
  OffSet.y = scale + 2;
  cacheUI->SetLocalScale(Vec3(scale))
      .SetWorldPose({Target->Position() + OffSet, camera->Object().Rotation()});
  m_Text->SetText(zq_CoopUtils::ShownName(Object().name));
}

}  // namespace tarvik
