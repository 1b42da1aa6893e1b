#pragma once

#include "platform/scene/component.h"

namespace tarvik {

class MapProjectable;
class Widget;

/// A map: the level's picture in a window, an arrow for the player, zoom, and a marker for each
/// `MapProjectable` that asks for one. The picture, the arrow and the markers' container are all
/// centred in the window, and only the picture is scaled, so markers keep their size.
class GPSNavigator : public Component {
 public:
  enum class MapType {
    STATIC,   ///< the arrow moves, and zooming magnifies the picture about it
    DYNAMIC,  ///< the arrow stays in the centre and the picture moves
  };

  /// A place in the level, and the same place as a child of the picture.
  struct GPSPoint {
    Ref<SceneObject> pos3dTransform;
    Ref<SceneObject> pos2dTransform;

    Vec3 pos3d() const { return pos3dTransform->Position(); }
    Vec2 pos2d() const { return pos2dTransform->LocalPosition(); }
  };

  MapType type = MapType::STATIC;
  Ref<SceneObject> target;  ///< what the arrow stands for
  GPSPoint bottomLeft, bottomRight, topRight;
  Vec3 rotationOffset = kZero;                ///< its y is added to the target's yaw
  Ref<Widget> maskRect;                       ///< the window
  Ref<SceneObject> minimapRect;               ///< the picture
  Ref<SceneObject> positionRect;              ///< the arrow
  std::vector<Ref<SceneObject>> legendIcons;  ///< on the picture, and kept at their size
  Ref<SceneObject> container;                 ///< of the markers
  Template objectTemplate;                    ///< a marker
  Ref<SceneObject> targetTransform;           ///< marks a destination on the picture; may be none
  float maxZoomFactor = 10;                   ///< it opens at this
  float zoomSpeed = 1;                        ///< zoom for each unit of a pinch
  float zoomTime = 0.2f;                      ///< seconds that a step takes
  bool calculateOnFixedUpdate = false;

  /// Makes a marker that follows the projectable's object.
  SceneObject& ProjectTransform(MapProjectable& projectable);
  /// False when it had none.
  bool StopTransformProjection(MapProjectable& projectable);
  /// None hides the destination's mark.
  void SetTarget(Ref<SceneObject> destination);
  /// Where a place lies on the picture, unzoomed.
  Vec2 CalculateScreenPosition(Vec3 position3d) const;

  float ZoomFactor() const { return zoomFactor; }
  void SetZoomFactor(float value) { zoomFactor = Clamp(value, 1, maxZoomFactor); }
  void ZoomIn() { StepZoom(1); }
  void ZoomOut() { StepZoom(-1); }
  void Gesture_onZoom(float zoomDelta);

 private:
  struct Marker {
    Ref<MapProjectable> subject;
    Ref<SceneObject> widget;
  };

  void OnEnable() override;
  void OnDisable() override { StopAllRoutines(); }
  void OnPhysicsStep() override;
  void OnInterfacePass() override;
  void Refresh();
  void Place(const Marker& marker, Vec2 pictureAt) const;
  void StepZoom(float step);
  Routine UpdateZoom();

  float zoomFactor = 1;
  float targetZoom = 1;
  std::vector<Marker> mapObjects;
};

}  // namespace tarvik
