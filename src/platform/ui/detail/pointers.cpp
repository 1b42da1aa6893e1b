/*
 * Turns touches, held shortcuts and the wheel into calls on controls. Dispatch runs once per
 * Pointers phase: it drops the grips that are over, feeds the touches to Press, Move and Lift,
 * then handles shortcuts and the wheel. A grip ties one finger or key to the control it holds, and
 * may hold none. Hold and Release are the way to change that tie, because they keep the control's
 * count of holders right.
 */
#include "platform/ui/detail/pointers.h"

#include <algorithm>

#include "platform/scene/engine.h"
#include "platform/ui/canvas.h"
#include "platform/ui/controls/input_field.h"
#include "platform/ui/detail/hit_map.h"

namespace tarvik {
namespace {

constexpr float kNotchesPerWheelUnit = 10;

Control* NextControlUp(const Control& control) { return ControlOver(control.Object().Parent()); }

// Null ends the editing of every field, as when empty space is touched.
void EndEditingUnless(const Control* touched) {
  if (!Input::IsTyping()) return;
  for (const Ref<InputField>& field : FindAll<InputField>()) {
    if (field.Get() != touched) Guarded(field->Object(), [&] { field->EndEditing(); });
  }
}

}  // namespace

Pointers::Pointers() { Engine::On(Phase::Pointers).Add(this, &Pointers::Dispatch); }

// The grips stay in the list without a control, so a handler may call this while Dispatch is going
// through them.
void Pointers::LetGo(Control& control) {
  for (Grip& grip : grips) {
    if (grip.control.Get() == &control) Release(grip);
  }
}

void Pointers::Dispatch() {
  for (Grip& grip : grips) {
    // Released before the erasing below, or the control's count of holders would stay too high.
    if (IsOver(grip) || (grip.control && !grip.control->IsInteractable())) Release(grip);
  }
  std::erase_if(grips, [this](const Grip& grip) { return IsOver(grip); });

  // A handler may open a field or pause the program, so these are copies.
  const std::vector<Touch> touches(Input::Touches().begin(), Input::Touches().end());
  // Taken before the touches, so a field they open or close does not change how this frame's keys
  // are read.
  const bool typing = Input::IsTyping();
  for (const Touch& touch : touches) {
    const auto grip = std::ranges::find(grips, touch.id, [](Grip& g) { return g.pointer.id; });
    if (touch.phase == TouchPhase::Began) {
      Press(touch);
    } else if (grip != grips.end()) {
      // The last movement comes before the lift, so it can still turn a tap into a drag.
      Move(*grip, touch.position);
      if (!touch.IsLifted()) continue;
      Lift(*grip, touch);
      grips.erase(grip);
    }
  }
  for (int index = 0; index < static_cast<int>(Key::Count) && !typing; ++index) {
    if (Input::WasPressed(Key{index})) PressShortcut(Key{index});
  }
  if (const float wheel = Input::Value(Axis::Wheel)) TurnWheel(wheel * kNotchesPerWheelUnit);
}

bool Pointers::IsOver(const Grip& grip) const {
  if (grip.key) return !Input::IsHeld(*grip.key) || Input::IsTyping();
  // A touch that has just begun under the same id is a new finger, so the old grip is over.
  return std::ranges::none_of(Input::Touches(), [&](const Touch& touch) {
    return touch.id == grip.pointer.id && touch.phase != TouchPhase::Began;
  });
}

void Pointers::Press(const Touch& touch) {
  const Ref<Widget> widget = HitMap().WidgetAt(touch.position);
  Control* control = widget ? ControlOver(widget->Object()) : nullptr;
  EndEditingUnless(control);
  // Checked only after editing has ended, so that a touch beside every widget ends it too.
  if (!widget) return;
  // Kept even without a control to hold, since a drag may later find one further up.
  grips.push_back(
      {.pointer = {touch.id, touch.position, {0, 0}, touch.position}, .origin = widget->Object()});
  if (control && control->IsInteractable()) Hold(grips.back(), *control);
}

void Pointers::Move(Grip& grip, Vec2 position) {
  if (position == grip.pointer.position) return;
  if (!grip.dragging) BeginDrag(grip, position);
  // Until a drag begins the stored position stays at the press, so the first delta holds the whole
  // way: pressed at x = 100 and taken at 115, it is 15.
  if (!grip.dragging || !grip.control) return;

  const Vec2 before = grip.pointer.position;
  grip.pointer.delta = position - before;
  grip.pointer.position = position;
  Control& control = *grip.control;
  Guarded(control.Object(), [&] {
    control.OnDrag(grip.pointer);
    const auto other = std::ranges::find_if(grips, [&](const Grip& candidate) {
      return &candidate != &grip && !candidate.key && candidate.control.Get() == &control;
    });
    if (other == grips.end()) return;
    const Vec2 second = other->pointer.position;
    // The change in distance between two fingers on one control: from 100 to 130 apart gives 30.
    // Each finger's move is reported by itself.
    control.OnPinch(Distance(position, second) - Distance(before, second));
  });
}

void Pointers::BeginDrag(Grip& grip, Vec2 position) {
  if (!grip.origin) return;
  const Ref<Canvas> canvas = grip.origin->GetInParents<Canvas>();
  // In canvas units, so the slop feels alike at any scale: 30 pixels at a scale factor of 2 are 15
  // units.
  const Vec2 travel =
      (position - grip.pointer.pressPosition) / (canvas ? canvas->ScaleFactor() : 1);
  for (Control* taker = ControlOver(grip.origin); taker; taker = NextControlUp(*taker)) {
    const bool holdsIt = taker == grip.control.Get();
    // The control already held may take the drag at once. Any other must wait for the slop, and so
    // must those above it.
    if (!holdsIt && Length(travel) < kTapSlop) return;
    // One that declines passes the drag to the next control up.
    if (!taker->IsInteractable() || !taker->TakesDrag(travel)) continue;
    if (!holdsIt) {
      // The old control is released before the new one is pressed, and it gets no tap, as the grip
      // no longer names it.
      Release(grip);
      Hold(grip, *taker);
    }
    grip.dragging = true;
    return;
  }
}

void Pointers::Lift(Grip& grip, const Touch& touch) {
  // Read first, because Release clears it.
  Control* control = grip.control.Get();
  Release(grip);
  if (!control || grip.dragging || touch.phase == TouchPhase::Cancelled) return;
  // A tap must end on the control it began on. The map is built anew, since releasing may have
  // changed what is shown.
  if (HitMap().ControlAt(touch.position) != control) return;
  grip.pointer.position = touch.position;
  Guarded(control->Object(), [&] { control->OnTap(grip.pointer); });
}

void Pointers::PressShortcut(Key key) {
  // While the pointer is free, the left button is a finger and nothing else.
  if (key == Key::MouseLeft && !Input::IsPointerCaptured()) return;
  const HitMap map;
  // From the front, and only the first match is pressed, so one key never works two controls.
  for (auto entry = map.Entries().rbegin(); entry != map.Entries().rend(); ++entry) {
    Control* control = entry->control;
    if (!control || control->shortcut != key || !map.IsWithinReach(*entry)) continue;
    const PointerEvent pointer{kKeyPointer, entry->seen.Center(), {0, 0}, entry->seen.Center()};
    grips.push_back({pointer, key});
    Hold(grips.back(), *control);
    // A shortcut taps as the key goes down; the grip keeps the control pressed until Dispatch
    // finds the key let go.
    Guarded(control->Object(), [&] { control->OnTap(pointer); });
    return;
  }
}

void Pointers::TurnWheel(float notches) {
  if (Input::IsPointerCaptured()) return;
  bool used = false;
  // Climbs from the control under the mouse until one makes use of the turn.
  for (Control* control = HitMap().ControlAt(Input::MousePosition()); control && !used;
       control = NextControlUp(*control)) {
    Guarded(control->Object(),
            [&] { used = control->IsInteractable() && control->OnWheel(notches); });
  }
}

void Pointers::Hold(Grip& grip, Control& control) {
  grip.control = control;
  // Only the first holder presses: with two fingers the count goes 1, 2, 1, 0, with OnPress at the
  // first step and OnRelease at the last.
  if (++control.holders == 1) Guarded(control.Object(), [&] { control.OnPress(grip.pointer); });
}

void Pointers::Release(Grip& grip) {
  Control* control = grip.control.Get();
  // Cleared before OnRelease runs, so a handler that calls LetGo cannot count this grip off twice.
  grip.control = nullptr;
  if (control && --control->holders == 0) Guarded(control->Object(), [&] { control->OnRelease(); });
}

}  // namespace tarvik
