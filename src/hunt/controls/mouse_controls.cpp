#include "hunt/controls/mouse_controls.h"

#include <algorithm>

#include "platform/input/input.h"
#include "platform/ui/controls/control.h"

namespace tarvik {

void MouseControls::OnViewPressed(const PointerEvent& pointer) {
  if (pointer.id == Input::kMouseFinger) Input::CapturePointer(true);
}

void MouseControls::OnFrame() {
  const bool captured = Input::IsPointerCaptured();
  // With a free pointer the left button is a finger, and must not fire wherever it clicks.
  fireButton->shortcut = captured ? std::optional(Key::MouseLeft) : std::nullopt;
  const bool covered = std::ranges::any_of(
      hiddenBy, [](const Ref<SceneObject>& panel) { return panel && panel->IsActive(); });
  hint->SetActive(!captured && !covered && Input::UsesKeys());
  const Vec2 motion = Input::CapturedMotion();
  if (captured && motion != Vec2(0, 0)) onMotion.Raise(motion);
}

}  // namespace tarvik
