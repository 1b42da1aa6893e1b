#pragma once

#include "platform/ui/widget.h"

namespace tarvik {

/// The root of a tree of widgets, which are drawn parents first and siblings in order. A screen
/// canvas covers the screen and sets its own pose. A world canvas shows each of its children
/// where it stands in the level, a unit to the metre at scale 1, and takes no touches.
class Canvas : public WidgetPart {
 public:
  enum class Space { Screen, World };

  Space space = Space::Screen;
  int order = 0;  ///< higher lies in front; equals lie in hierarchy order
  /// Canvas units. The canvas is scaled until this just fits on the screen.
  Vec2 leastSize{1200, 720};

  explicit Canvas(Space space = Space::Screen, int order = 0) : space(space), order(order) {}

  /// Pixels for each canvas unit; 1 in the world.
  float ScaleFactor() const;
  /// Follows the screen's size and lays out what has changed.
  void Refresh();

 private:
  void OnCreate() override { Refresh(); }
  void OnEnable() override;
  void OnInterfacePass() override { Refresh(); }
};

/// Fades or locks everything on and below its object.
class CanvasGroup : public WidgetPart {
 public:
  float alpha = 1;
  bool interactable = true;
  bool blocksPointers = true;  ///< when clear, touches pass through all of it
};

/// Cuts what lies below its object, and the touches on it, to its rectangle.
class Mask : public WidgetPart {
 public:
  float cornerRadius = 0;  ///< half the size or more makes a circle
};

}  // namespace tarvik
