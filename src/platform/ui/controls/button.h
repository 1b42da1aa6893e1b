#pragma once

#include "platform/ui/controls/control.h"

namespace tarvik {

/// Acts when a finger leaves it again.
class Button : public Control {
 public:
  Event<> onClick;

  /// As a tap would; nothing unless it is interactable.
  void Click();

 private:
  void OnTap(const PointerEvent&) override { Click(); }
};

/// Counts for as long as it is held, wherever the finger slides: read `IsPressed`.
class HoldButton : public Control {
 public:
  Event<> onPressed;
  Event<> onReleased;

 private:
  void OnPress(const PointerEvent&) override;
  void OnRelease() override { onReleased.Raise(); }
  bool TakesDrag(Vec2) const override { return true; }
};

/// A surface that reports the fingers moving on it, from their first pixel on.
class DragArea : public Control {
 public:
  Event<const PointerEvent&> onPressed;
  Event<const PointerEvent&> onDrag;
  /// Pixels that two fingers have moved apart; the mouse wheel counts as a pinch.
  Event<float> onPinch;
  Event<> onReleased;

  std::string Caption() const override { return {}; }

 private:
  void OnPress(const PointerEvent& pointer) override { onPressed.Raise(pointer); }
  void OnRelease() override { onReleased.Raise(); }
  bool TakesDrag(Vec2) const override { return true; }
  void OnDrag(const PointerEvent& pointer) override { onDrag.Raise(pointer); }
  void OnPinch(float spread) override { onPinch.Raise(spread); }
  bool OnWheel(float notches) override;
};

}  // namespace tarvik
