/*
 * A small state machine around one timer, which runs up to the fade duration while showing and
 * down past zero while hiding. Refresh turns the timer into alpha and, if wanted, scale.
 * Subclasses hook into the ends of both fades through OnShown and OnHidden.
 */
#include "data/ui/gui_group.h"

namespace tarvik {

CanvasGroup& GUIGroup::Group() {
  if (!group) group = Object().GetOrAdd<CanvasGroup>();
  return group;
}

void GUIGroup::Show() {
  if (IsShown()) return;
  // Activation comes first, because OnEnable resets the stage that OnShowInvoked then sets.
  Object().SetActive(true);
  OnShowInvoked();
}

void GUIGroup::Hide() {
  timer = fade ? fadeDuration : 0;
  stage = fade ? Stage::HIDING : Stage::NONE;
  if (!fade) OnHidden();
}

void GUIGroup::SetVisible(bool visible) {
  if (visible == IsShown()) return;
  visible ? Show() : Hide();
}

void GUIGroup::ShowAfter(float delay) {
  CallAfter(delay, [this] { Show(); });
}

void GUIGroup::HideAfter(float delay) {
  CallAfter(delay, [this] { Hide(); });
}

void GUIGroup::OnShowInvoked() {
  // Without a fade the timer starts at its end, so that Visibility gives 1 at once.
  timer = fade ? 0 : fadeDuration;
  stage = fade ? Stage::SHOWING : Stage::SHOWN;
  if (!fade) OnShown();
}

void GUIGroup::OnEnable() {
  stage = Stage::NONE;
  if (autoShow) OnShowInvoked();
}

void GUIGroup::OnLateFrame() {
  if (stage == Stage::SHOWING) {
    if (timer >= fadeDuration) {
      stage = Stage::SHOWN;
      OnShown();
    }
    timer += Time::Delta();
    Refresh();
  } else if (stage == Stage::HIDING) {
    // Tested before the timer moves on, so the frame that takes it below zero still draws the
    // panel at 0, and OnHidden follows a frame later.
    if (timer < 0) {
      stage = Stage::NONE;
      OnHidden();
    }
    timer -= Time::Delta();
    Refresh();
  }
}

void GUIGroup::OnHidden() {
  Refresh();
  Object().SetActive(false);
}

void GUIGroup::Refresh() {
  Group().alpha = Visibility();
  if (useScale) Object().SetLocalScale(kOne * Lerp(minScale, maxScale, Visibility()));
}

float GUIGroup::Visibility() const {
  // Avoids a division by zero: with no duration, the sign of the timer decides.
  if (fadeDuration <= 0) return timer < 0 ? 0 : 1;
  return Clamp01(timer / fadeDuration);
}

}  // namespace tarvik
