#pragma once

#include "platform/math/shapes.h"
#include "platform/scene/component.h"

namespace tarvik {

class Camera;
class CameraTargetManager;
class Text;

/// A marker on the screen that follows a point of the world, with a title and the distance. It
/// waits at the screen's edge while the point is out of view, and moves aside rather than cover a
/// control.
class CameraTargetController : public Component {
 public:
  Ref<SceneObject> target;
  Ref<CameraTargetManager> manager;
  Ref<Text> titleText;
  Ref<Text> distanceText;
  bool DisplayDistance = true;

  std::string Title() const;
  void SetTitle(std::string title);

 private:
  void OnLateFrame() override;
  void OnInterfacePass() override;
  /// The nearest point to `wanted` where the marker's rectangle, `around` it, is clear of every
  /// control.
  Vec2 ClearSpot(Vec2 wanted, const Rect& around) const;

  Ref<Camera> cam;
  float distance = 0;
};

/// Makes the markers, on the canvas that it sits on.
class CameraTargetManager : public Component {
 public:
  Template targetTemplate;
  /// Whose shown controls the markers keep clear of.
  std::vector<Ref<SceneObject>> keepClearOf;

  CameraTargetController& ProjectTransform(SceneObject& target);
  bool StopProjection(Ref<CameraTargetController> target);

 private:
  std::vector<Ref<CameraTargetController>> activeTargets;
};

/// Has its object marked on the screen for as long as it is enabled.
class CameraTarget : public Component {
 public:
  std::string title;
  bool localized = true;  ///< the title is a language id
  bool displayDistance = true;
  float scale = 1;

  Ref<CameraTargetController> controller;

  static CameraTarget& AddTarget(SceneObject& obj, std::string title, bool showDistance,
                                 bool localized);

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  Ref<CameraTargetManager> manager;
};

/// Marks the trap beside it only while that has sprung.
class TrapCameraTarget : public CameraTarget {
  void OnEnable() override;
  void OnDisable() override;
  void ShowMarker(bool shown);
};

}  // namespace tarvik
