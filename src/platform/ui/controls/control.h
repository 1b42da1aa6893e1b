#pragma once

#include <string>

#include "platform/input/keys.h"
#include "platform/ui/widget.h"

namespace tarvik {

/// One finger on a control, in pixels from the bottom left.
struct PointerEvent {
  int id = 0;
  Vec2 position{0, 0};
  Vec2 delta{0, 0};  ///< since the last event of this finger
  Vec2 pressPosition{0, 0};
};

/// A widget that answers the touches on its rectangle. Each finger stays with the control that it
/// came down on, unless it drags and a control further up takes drags.
class Control : public WidgetPart {
 public:
  bool interactable = true;
  /// A key that presses it while it is visible, interactable and not covered.
  std::optional<Key> shortcut;
  /// The player has worked it. This is for sounds, so that the game may clear its own events.
  Event<> onUsed;

  /// Enabled and interactable, and so is every canvas group above it.
  bool IsInteractable() const;
  /// A finger or its key is on it. The shortest tap holds it for one frame.
  bool IsPressed() const { return holders > 0; }
  /// What it reads as: its first visible text.
  virtual std::string Caption() const;

 protected:
  void OnDisable() override;

 private:
  friend class Pointers;

  /// The first finger has come down, and the last has left.
  virtual void OnPress(const PointerEvent&) {}
  virtual void OnRelease() {}
  /// A finger has left it where it came down, or its key was struck.
  virtual void OnTap(const PointerEvent&) {}
  /// Whether it takes a finger that has travelled this far, in canvas units.
  virtual bool TakesDrag(Vec2 /*travel*/) const { return false; }
  virtual void OnDrag(const PointerEvent&) {}
  /// Two of its fingers have moved this many pixels further apart.
  virtual void OnPinch(float /*spread*/) {}
  /// True when it has used the turn of the mouse wheel.
  virtual bool OnWheel(float /*notches*/) { return false; }

  int holders = 0;
};

}  // namespace tarvik
