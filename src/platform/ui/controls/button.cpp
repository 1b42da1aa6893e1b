/*
 * Turns taps, presses and wheel turns into events.
 */
#include "platform/ui/controls/button.h"

namespace tarvik {

void Button::Click() {
  if (!IsInteractable()) return;
  onUsed.Raise();
  onClick.Raise();
}

void HoldButton::OnPress(const PointerEvent&) {
  onUsed.Raise();
  onPressed.Raise();
}

bool DragArea::OnWheel(float notches) {
  constexpr float kPixelsPerNotch = 40;
  onPinch.Raise(notches * kPixelsPerNotch);
  // With no listener the turn counts as unused.
  return !onPinch.IsEmpty();
}

}  // namespace tarvik
