#pragma once

#include "platform/math/shapes.h"
#include "platform/scene/component.h"

namespace tarvik {

class Camera;
class CameraTargetManager;
class Text;

/// A marker on the screen that follows a point of the world, with a title and the distance. It
/// waits at the screen's edge while the point is out of view; its manager then moves it aside
/// rather than let it cover a control, a panel or another marker.
class CameraTargetController : public Component {
 public:
  Ref<SceneObject> target;
  Ref<Text> titleText;
  Ref<Text> distanceText;
  bool DisplayDistance = true;

  std::string Title() const;
  void SetTitle(std::string title);

  /// Where the point lies on the screen, in pixels from the bottom left, held inside the edges.
  Vec2 CorrectScreenPos() const { return correctScreenPos; }
  /// Whether it waits at an edge for a point out of view.
  bool AtEdge() const { return atEdge; }
  /// Puts the marker at the nearest point to where it belongs that leaves its rectangle clear of
  /// all of `taken`, and gives that rectangle.
  Rect Settle(const std::vector<Rect>& taken);

 private:
  void OnEnable() override { correctScreenPos = Vec2(0); }
  void OnLateFrame() override;
  void OnInterfacePass() override;

  Ref<Camera> cam;
  float distance = 0;
  Vec2 correctScreenPos{0};
  bool atEdge = false;
};

/// Makes the markers, on the canvas that it sits on, and lays them out so that none covers another
/// or a piece of the screen that it is told to keep clear of.
class CameraTargetManager : public Component {
 public:
  Template targetTemplate;
  /// Whose shown controls the markers keep clear of.
  std::vector<Ref<SceneObject>> keepClearOf;
  /// Panels that the markers keep out of, as a whole, while they are shown.
  std::vector<Ref<SceneObject>> panels;

  CameraTargetController& ProjectTransform(SceneObject& target);
  bool StopProjection(Ref<CameraTargetController> target);

 private:
  /// After every marker has followed its point this frame.
  void OnInterfacePass() override;
  /// The rectangles of the screen, in pixels, that no marker may cover.
  std::vector<Rect> KeptClear() const;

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
