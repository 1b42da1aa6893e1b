#include "hunt/cameras/camera_target.h"

#include "data/locale/lang_manager.h"
#include "hunt/traps/trap.h"
#include "platform/core/application.h"
#include "platform/core/format.h"
#include "platform/render/camera.h"
#include "platform/ui/controls/control.h"
#include "platform/ui/graphic.h"
#include "platform/ui/text.h"

namespace tarvik {
namespace {

constexpr float kClearance = 0.015f;  ///< of the screen's height, between a marker and a control

/// The controls that are drawn: the view's own touch surface is not.
std::vector<Rect> ShownControls(const std::vector<Ref<SceneObject>>& roots) {
  std::vector<Rect> shown;
  const float clearance = kClearance * Screen::Size().y;
  for (const Ref<SceneObject>& root : roots) {
    if (!root || !root->IsActive()) continue;
    for (const Ref<Control>& control : root->GetAllInChildren<Control>()) {
      const Ref<Graphic> look = control->Object().Get<Graphic>();
      if (!control->IsActiveAndEnabled() || !look || !look->IsActiveAndEnabled()) continue;
      shown.push_back(Widget::Of(control->Object()).ScreenRect().Grown(clearance));
    }
  }
  return shown;
}

}  // namespace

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
  const Rect seen = Widget::Of(Object()).ScreenRect();
  const Vec2 screenOffset = glm::min(seen.Size() * 0.6f, screen / 2.f);
  point = glm::clamp(point, screenOffset, screen - screenOffset);
  const Vec2 position = Object().Position();
  Object().SetPosition(
      {ClearSpot(point, {seen.x - position.x, seen.y - position.y, seen.width, seen.height}), 0});
}

Vec2 CameraTargetController::ClearSpot(Vec2 wanted, const Rect& around) const {
  const std::vector<Rect> controls =
      manager ? ShownControls(manager->keepClearOf) : std::vector<Rect>();
  const auto isClear = [&](Vec2 point) {
    const Rect placed{point.x + around.x, point.y + around.y, around.width, around.height};
    return std::ranges::none_of(controls,
                                [&](const Rect& control) { return control.Overlaps(placed); });
  };
  if (isClear(wanted)) return wanted;

  // Each way out lies just past a side of some control, so trying every pairing of those sides
  // finds a gap between two controls as well.
  std::vector<float> xs{wanted.x}, ys{wanted.y};
  for (const Rect& control : controls) {
    xs.push_back(control.x - around.x - around.width);
    xs.push_back(control.Max().x - around.x);
    ys.push_back(control.y - around.y - around.height);
    ys.push_back(control.Max().y - around.y);
  }
  const Vec2 screen = Screen::Size();
  std::optional<Vec2> best;
  for (const float x : xs) {
    for (const float y : ys) {
      const Vec2 point{x, y};
      const bool onScreen = x + around.x >= 0 && y + around.y >= 0 &&
                            x + around.x + around.width <= screen.x &&
                            y + around.y + around.height <= screen.y;
      if (!onScreen || !isClear(point)) continue;
      if (!best || Distance(point, wanted) < Distance(*best, wanted)) best = point;
    }
  }
  return best.value_or(wanted);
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
  marker.manager = *this;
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
