#pragma once

#include <vector>

#include "platform/ui/controls/control.h"

namespace tarvik {

/// The widgets that can be seen on the screen at this moment, from back to front, for asking what
/// lies where. It must not be kept beyond the frame.
class HitMap {
 public:
  struct Entry {
    Widget* widget;
    Control* control;  ///< null without an enabled one
    Rect seen;         ///< pixels; what the screen and the masks leave of it
    int mask;          ///< the index of the nearest mask above it, or -1
    bool takesTouches;
  };

  HitMap();

  const std::vector<Entry>& Entries() const { return entries; }
  /// The foremost widget that stops a touch there, or null.
  Widget* WidgetAt(Vec2 point) const;
  /// The control on or above that widget, or null.
  Control* ControlAt(Vec2 point) const;
  /// An interactable control that a finger could reach.
  bool IsWithinReach(const Entry& entry) const;

 private:
  void Gather(SceneObject& object, Rect window, int mask, bool touchable);
  bool IsHit(const Entry& entry, Vec2 point) const;

  std::vector<Entry> entries;
};

/// The nearest enabled control on or above an object, or null.
Control* ControlOver(Ref<SceneObject> object);

}  // namespace tarvik
