#pragma once

#include <vector>

#include "platform/input/input.h"
#include "platform/ui/controls/control.h"

namespace tarvik {

/// Hands each frame's touches, shortcuts and wheel turns to the controls.
class Pointers : public Tracked {
 public:
  /// The id of the pointer events that a shortcut makes.
  static constexpr int kKeyPointer = -1;
  /// Canvas units that a finger may wander and still tap.
  static constexpr float kTapSlop = 12;

  Pointers();

  /// Takes every finger and key off a control.
  void LetGo(Control& control);

 private:
  /// A finger on the interface, or a shortcut that is held.
  struct Grip {
    PointerEvent pointer;  ///< as last reported
    std::optional<Key> key;
    Ref<SceneObject> origin;
    Ref<Control> control;
    bool dragging = false;
  };

  void Dispatch();
  void Press(const Touch& touch);
  void Move(Grip& grip, Vec2 position);
  void BeginDrag(Grip& grip, Vec2 position);
  void Lift(Grip& grip, const Touch& touch);
  void PressShortcut(Key key);
  void TurnWheel(float notches);
  void Hold(Grip& grip, Control& control);
  void Release(Grip& grip);
  bool IsOver(const Grip& grip) const;

  std::vector<Grip> grips;
};

}  // namespace tarvik
