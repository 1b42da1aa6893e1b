/*
 * Draws the map by turning world positions into places on the picture, then moving and scaling
 * that picture under the arrow. Refresh does this for the arrow, the picture and the markers
 * together, in either the physics step or the interface pass. Pinches set the zoom directly, while
 * the buttons start a routine that eases it.
 */
#include "hunt/map/gps_navigator.h"

#include <algorithm>

#include "hunt/map/map_projectable.h"
#include "platform/core/time.h"
#include "platform/ui/widget.h"

namespace tarvik {

SceneObject& GPSNavigator::ProjectTransform(MapProjectable& projectable) {
  // Keeps a projectable to one marker on this map, however often it asks.
  StopTransformProjection(projectable);
  SceneObject& widget = Instantiate(objectTemplate, container);
  mapObjects.push_back({projectable, widget});
  return widget;
}

bool GPSNavigator::StopTransformProjection(MapProjectable& projectable) {
  const auto marker =
      std::ranges::find(mapObjects, Ref<MapProjectable>(projectable), &Marker::subject);
  if (marker == mapObjects.end()) return false;
  if (marker->widget) marker->widget->Destroy();
  mapObjects.erase(marker);
  return true;
}

void GPSNavigator::SetTarget(Ref<SceneObject> destination) {
  if (!targetTransform) return;
  targetTransform->SetActive(static_cast<bool>(destination));
  if (destination) {
    targetTransform->SetLocalPosition({CalculateScreenPosition(destination->Position()), 0});
  }
}

Vec2 GPSNavigator::CalculateScreenPosition(Vec3 position3d) const {
  const Vec3 corner = bottomRight.pos3d();
  const Vec2 corner2d = bottomRight.pos2d();
  const Vec2 span3d{corner.x - bottomLeft.pos3d().x, topRight.pos3d().z - corner.z};
  const Vec2 span2d{corner2d.x - bottomLeft.pos2d().x, topRight.pos2d().y - corner2d.y};
  const Vec2 fromCorner{-std::abs(corner.x - position3d.x), position3d.z - corner.z};
  // If x from 0 to 1000 spans -100 to 100 on the picture, x = 250 lies 750 left of the corner, and
  // 100 - 750 * 0.2 gives -50. The corners must differ in both x and z, or this divides by zero.
  return corner2d + fromCorner * glm::abs(span2d / span3d);
}

void GPSNavigator::Gesture_onZoom(float zoomDelta) {
  StopAllRoutines();
  SetZoomFactor(zoomFactor + zoomSpeed * zoomDelta);
  // The buttons go on from what the player sees.
  targetZoom = zoomFactor;
}

void GPSNavigator::StepZoom(float step) {
  // Steps add to the goal, not to the zoom now seen, so two quick presses from 4 lead to 6.
  targetZoom = Clamp(targetZoom + step, 1, maxZoomFactor);
  StopAllRoutines();
  StartRoutine(UpdateZoom());
}

Routine GPSNavigator::UpdateZoom() {
  const float start = zoomFactor;
  for (float elapsed = 0; elapsed < zoomTime; elapsed += Time::RealDelta()) {
    SetZoomFactor(Lerp(start, targetZoom, elapsed / zoomTime));
    co_await NextFrame();
  }
  // Lands exactly on the goal, and does the whole step when zoomTime is 0.
  SetZoomFactor(targetZoom);
}

void GPSNavigator::OnEnable() {
  zoomFactor = targetZoom = maxZoomFactor;
  SetTarget({});
}

void GPSNavigator::OnPhysicsStep() {
  if (calculateOnFixedUpdate) Refresh();
}

void GPSNavigator::OnInterfacePass() {
  if (!calculateOnFixedUpdate) Refresh();
}

void GPSNavigator::Refresh() {
  if (!minimapRect || !target) return;
  const Vec2 here = CalculateScreenPosition(target->Position());
  const Vec2 arrowAt = type == MapType::STATIC ? here : Vec2(0);
  // Keeps the target's place on the picture under the arrow. With here at 50 and a zoom of 2, a
  // STATIC picture goes to -50, and -50 + 50 * 2 is 50 again.
  const Vec2 pictureAt = arrowAt - here * zoomFactor;
  minimapRect->SetLocalScale(Vec3(zoomFactor)).SetLocalPosition({pictureAt, 0});
  positionRect->SetLocalPosition({arrowAt, 0});
  positionRect->SetLocalRotation(Euler(0, 0, -(target->EulerAngles().y + rotationOffset.y)));
  for (SceneObject& icon : legendIcons) icon.SetLocalScale(Vec3(1 / zoomFactor));
  for (const Marker& marker : mapObjects) Place(marker, pictureAt);
}

void GPSNavigator::Place(const Marker& marker, Vec2 pictureAt) const {
  const MapProjectable& subject = marker.subject;
  Vec3 place{pictureAt + CalculateScreenPosition(subject.Object().Position()) * zoomFactor, 0};
  if (subject.holdInMap) {
    const float width = Widget::Of(marker.widget).SettledRect().width * subject.scale;
    // The limit is a circle: a window 200 wide and a marker 20 wide allow 90 from the centre, so
    // the marker stays whole.
    place = ClampLength(place, (maskRect->SettledRect().width - width) / 2);
  }
  marker.widget->SetLocalPosition(place);
}

}  // namespace tarvik
