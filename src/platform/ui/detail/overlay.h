#pragma once

#include <functional>
#include <vector>

#include "platform/ui/canvas.h"

namespace tarvik {

class DrawList;
class Painter;

/// Draws the screen canvases over the cameras' picture, and then what was asked for in this frame.
class Overlay : public Tracked {
 public:
  Overlay();

  void DrawThisFrame(std::function<void(Painter&)> drawing) {
    drawings.push_back(std::move(drawing));
  }

 private:
  void Paint(DrawList& list);

  std::vector<std::function<void(Painter&)>> drawings;
};

/// The screen canvases that are switched on, laid out and from back to front.
std::vector<Ref<Canvas>> ShownCanvases();
/// Draws a tree of widgets on the x and y axes of its root.
void PaintInOwnSpace(SceneObject& root, DrawList& list);

/// The object's `Part`, unless that is switched off.
template <class Part>
Part* LivePart(const SceneObject& object) {
  Part* part = object.Get<Part>().Get();
  return part && part->IsActiveAndEnabled() ? part : nullptr;
}

/// Whether a child is shown as a part of its parent's canvas.
inline bool IsShownWithParent(const SceneObject& child) {
  return child.IsActiveSelf() && !child.Get<Canvas>();
}

}  // namespace tarvik
