#pragma once

#include "platform/ui/controls/control.h"

namespace tarvik {

/// Slides its content under a finger and lets it coast. Its object is the window, and usually
/// carries a mask; a drag that starts on a button inside scrolls instead of clicking.
class ScrollView : public Control {
 public:
  Ref<SceneObject> content;  ///< a child, anchored at the top left
  bool horizontal = false;
  bool vertical = true;
  float friction = 4;  ///< of the coasting speed, lost each second

  /// 0 at the left and 1 at the right; values beyond are held to the ends.
  float HorizontalPosition();
  void SetHorizontalPosition(float fraction);
  /// 0 at the bottom and 1 at the top.
  float VerticalPosition();
  void SetVerticalPosition(float fraction);
  /// How far the content can slide, in canvas units.
  Vec2 Range();

  std::string Caption() const override { return {}; }

 private:
  void OnLateFrame() override;
  void OnPress(const PointerEvent&) override { velocity = {0, 0}; }
  bool TakesDrag(Vec2 travel) const override;
  void OnDrag(const PointerEvent& pointer) override;
  bool OnWheel(float notches) override;
  void ScrollTo(Vec2 distance);

  Vec2 scrolled{0, 0};  ///< rightward and downward from the content's top left
  Vec2 dragged{0, 0};   ///< in this frame
  Vec2 velocity{0, 0};
};

}  // namespace tarvik
