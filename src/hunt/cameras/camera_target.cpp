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

/// Of the screen's height, kept free around what a marker keeps clear of.
constexpr float kClearance = 0.015f;

/// The nearest point to `wanted` where a rectangle, `around` it, lies on the screen and clear of
/// all of `taken`; `wanted` itself when there is none.
Vec2 ClearSpot(Vec2 wanted, const Rect& around, const std::vector<Rect>& taken) {
  const auto placed = [&](Vec2 point) {
    return Rect{point.x + around.x, point.y + around.y, around.width, around.height};
  };
  const auto isClear = [&](Vec2 point) {
    return std::ranges::none_of(taken,
                                [&](const Rect& other) { return other.Overlaps(placed(point)); });
  };
  if (isClear(wanted)) return wanted;

  // Each way out lies just past a side of something taken, so trying every pairing of those sides
  // finds a gap between two of them as well.
  std::vector<float> xs{wanted.x}, ys{wanted.y};
  for (const Rect& other : taken) {
    xs.push_back(other.x - around.x - around.width);
    xs.push_back(other.Max().x - around.x);
    ys.push_back(other.y - around.y - around.height);
    ys.push_back(other.Max().y - around.y);
  }
  const Vec2 screen = Screen::Size();
  const auto onScreen = [&](Vec2 point) {
    const Rect rect = placed(point);
    return rect.x >= 0 && rect.y >= 0 && rect.Max().x <= screen.x && rect.Max().y <= screen.y;
  };
  std::optional<Vec2> best;
  for (const float x : xs) {
    for (const float y : ys) {
      const Vec2 point{x, y};
      if (best && Distance(point, wanted) >= Distance(*best, wanted)) continue;
      if (onScreen(point) && isClear(point)) best = point;
    }
  }
  return best.value_or(wanted);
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
  const Vec2 screenOffset = glm::min(Widget::Of(Object()).ScreenRect().Size() * 0.6f, screen / 2.f);
  correctScreenPos = glm::clamp(point, screenOffset, screen - screenOffset);
  atEdge = correctScreenPos != Vec2(projected) || projected.z <= 0;
}

Rect CameraTargetController::Settle(const std::vector<Rect>& taken) {
  // Where the rectangle lies about the marker's point, as the last layout left it.
  const Rect seen = Widget::Of(Object()).ScreenRect();
  const Vec2 position = Object().Position();
  const Rect around{seen.x - position.x, seen.y - position.y, seen.width, seen.height};
  const Vec2 spot = ClearSpot(correctScreenPos, around, taken);
  Object().SetPosition({spot, 0});
  return {spot.x + around.x, spot.y + around.y, around.width, around.height};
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

void CameraTargetManager::OnInterfacePass() {
  std::vector<Rect> taken = KeptClear();
  const float clearance = kClearance * Screen::Size().y;
  // A marker that stands at its point comes first, so that it stays there when that is clear.
  std::vector<Ref<CameraTargetController>> shown;
  std::ranges::copy_if(activeTargets, std::back_inserter(shown),
                       [](const auto& marker) { return marker && marker->Object().IsActive(); });
  std::ranges::stable_partition(shown, [](const auto& marker) { return !marker->AtEdge(); });
  for (const Ref<CameraTargetController>& marker : shown) {
    taken.push_back(marker->Settle(taken).Grown(clearance));
  }
}

std::vector<Rect> CameraTargetManager::KeptClear() const {
  std::vector<Rect> kept;
  const float clearance = kClearance * Screen::Size().y;
  const auto keep = [&](SceneObject& object) {
    kept.push_back(Widget::Of(object).ScreenRect().Grown(clearance));
  };
  // The controls come from the index, in hierarchy order: a walk below the canvases would pass the
  // map's marker of every animal in every frame.
  const std::vector<Ref<Control>> controls = FindAll<Control>();
  for (const Ref<SceneObject>& root : keepClearOf) {
    if (!root || !root->IsActive()) continue;
    // The view's own touch surface is not drawn, so it is no control to keep clear of.
    for (const Ref<Control>& control : controls) {
      const Ref<Graphic> look = control->Object().Get<Graphic>();
      if (control->Object().IsUnder(*root) && control->IsActiveAndEnabled() && look &&
          look->IsActiveAndEnabled()) {
        keep(control->Object());
      }
    }
  }
  for (const Ref<SceneObject>& panel : panels) {
    if (panel && panel->IsActive()) keep(*panel);
  }
  return kept;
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
