/*
 * The toggle group reads a stored number at the start to set its toggles, and on disabling writes
 * back the position of the one that is on. The sprite button cycles through its list and finds its
 * place again from the picture shown.
 */
#include "data/ui/choosers.h"

#include <algorithm>

#include "platform/storage/preferences.h"

namespace tarvik {

int ToggleGroupSelection::SelectedToggle() const { return Clamped(Preferences::GetInt(prefsTag)); }

void ToggleGroupSelection::SetSelectedToggle(int index) {
  Preferences::SetInt(prefsTag, Clamped(index));
}

void ToggleGroupSelection::OnCreate() {
  // The stored number is a position in this list, so reordering the toggles changes what an
  // earlier choice means.
  toggles = Object().GetAllInChildren<Toggle>();
  for (Toggle& toggle : toggles) toggle.onValueChanged.Raise(false);
}

void ToggleGroupSelection::OnStart() {
  const int selected = SelectedToggle();
  for (int i = 0; i < std::ssize(toggles); ++i) toggles[i]->SetOn(i == selected);
}

void ToggleGroupSelection::OnDisable() {
  const auto on =
      std::ranges::find_if(toggles, [](auto& toggle) { return toggle && toggle->IsOn(); });
  // With no toggle on, the earlier choice stays stored.
  if (on != toggles.end()) SetSelectedToggle(static_cast<int>(on - toggles.begin()));
}

int ToggleGroupSelection::Clamped(int index) const {
  // With three toggles, 5 becomes 2 and -1 becomes 0. With none, the upper bound is -1 and the
  // outer max still gives 0.
  return std::max(0, std::min(index, static_cast<int>(toggles.size()) - 1));
}

void MultySpriteButton::NextSprite() {
  if (sprites.empty()) return;
  currentIndex = (currentIndex + 1) % std::ssize(sprites);
  image->sprite = sprites[currentIndex];
}

void MultySpriteButton::OnEnable() {
  const auto shown = std::ranges::find(sprites, image->sprite);
  // A picture that is not in the list counts as the first, so the next step shows the second.
  currentIndex = shown == sprites.end() ? 0 : static_cast<int>(shown - sprites.begin());
}

}  // namespace tarvik
