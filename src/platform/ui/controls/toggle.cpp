/*
 * Switches a toggle and, when it goes on, the others of its group off.
 */
#include "platform/ui/controls/toggle.h"

namespace tarvik {

void Toggle::SetOn(bool value) {
  if (value == on) return;
  on = value;
  if (onMark) onMark->SetActive(on);
  const Ref<ToggleGroup> group = Object().GetInParents<ToggleGroup>();
  if (value && group) {
    for (const Ref<Toggle>& other : group->Object().GetAllInChildren<Toggle>(Inactive::Include)) {
      // Toggles that belong to a nearer group further down are left alone.
      if (other.Get() != this && other->Object().GetInParents<ToggleGroup>() == group) {
        // Their events come before this one's, when `on` is already set.
        other->SetOn(false);
      }
    }
  }
  onValueChanged.Raise(value);
}

void Toggle::OnEnable() {
  Control::OnEnable();
  if (onMark) onMark->SetActive(on);
}

void Toggle::OnTap(const PointerEvent&) {
  onUsed.Raise();
  const Ref<ToggleGroup> group = Object().GetInParents<ToggleGroup>();
  if (!on || !group || group->allowSwitchOff) SetOn(!on);
}

}  // namespace tarvik
