#include "hunt/cameras/camera_target.h"

#include "data/locale/lang_manager.h"
#include "hunt/traps/trap.h"
#include "platform/core/application.h"
#include "platform/core/format.h"
#include "platform/render/camera.h"
#include "platform/ui/text.h"

namespace tarvik {

std::string CameraTargetController::Title() const { return titleText ? titleText->Value() : ""; }

void CameraTargetController::SetTitle(std::string title) {
  if (titleText) titleText->SetText(std::move(title));
}

// Late, so that it does not trail the camera by a frame.
void CameraTargetController::OnLateFrame() {
  if (!cam || !cam->IsActiveAndEnabled()) cam = Camera::Main();
  if (!cam || !target) return;
  distance = Distance(target->Position(), cam->Object().Position());

  const Vec3 projected = cam->WorldToScreen(target->Position());
  const Vec2 screen = Screen::Size();
  Vec2 point = projected;
  if (projected.z <= 0 || !IsFinite(projected)) {
    // Behind the player: at the side to which he has to turn.
    point = {cam->Object().PointToLocal(target->Position()).x < 0 ? 0 : screen.x, screen.y / 2};
  }
  const Vec2 screenOffset = glm::min(Widget::Of(Object()).ScreenRect().Size() * 0.6f, screen / 2.f);
  Object().SetPosition({glm::clamp(point, screenOffset, screen - screenOffset), 0});
}

void CameraTargetController::OnInterfacePass() {
  if (!distanceText) return;
  distanceText->Object().SetActive(DisplayDistance);
  distanceText->SetText(distance < 200 ? Format("{0}m", static_cast<int>(distance))
                                       : Format("{0:0.0}km", distance / 1000));
}

CameraTargetController& CameraTargetManager::ProjectTransform(SceneObject& target) {
  CameraTargetController& marker =
      Instantiate(targetTemplate, Object()).Get<CameraTargetController>();
  marker.target = target;
  activeTargets.push_back(marker);
  return marker;
}

bool CameraTargetManager::StopProjection(Ref<CameraTargetController> target) {
  const bool listed = std::erase(activeTargets, target) > 0;
  if (listed && target) target->Object().Destroy();
  return listed;
}

CameraTarget& CameraTarget::AddTarget(SceneObject& obj, std::string title, bool showDistance,
                                      bool localized) {
  Ref<CameraTarget> added;
  BuildWhole([&] {
    added = obj.Add<CameraTarget>();
    added->title = std::move(title);
    added->displayDistance = showDistance;
    added->localized = localized;
  });
  return added;
}

void CameraTarget::OnEnable() {
  manager = Find<CameraTargetManager>();
  if (!manager) return;
  controller = manager->ProjectTransform(Object());
  controller->Object().SetLocalScale({scale, scale, 1});
  controller->SetTitle(localized ? Localized(title) : title);
  controller->DisplayDistance = displayDistance;
}

void CameraTarget::OnDisable() {
  if (manager && controller) manager->StopProjection(std::exchange(controller, nullptr));
}

void TrapCameraTarget::OnEnable() {
  CameraTarget::OnEnable();
  ShowMarker(false);
  Object().Get<Trap>()->onActivateStateChanged.Add(this, &TrapCameraTarget::ShowMarker);
}

void TrapCameraTarget::OnDisable() {
  CameraTarget::OnDisable();
  Object().Get<Trap>()->onActivateStateChanged.RemoveAll(this);
}

void TrapCameraTarget::ShowMarker(bool shown) {
  if (controller) controller->Object().SetActive(shown);
}

}  // namespace tarvik
