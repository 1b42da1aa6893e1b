/*
 * Adds a display time and a flight to the inherited fade. Once shown, the popup uses the base
 * class's timer to count down to its own Hide. During a fade, Refresh places it between its home
 * and the other widget.
 */
#include "data/ui/timed_popup.h"

namespace tarvik {

void TimedPopup::OnCreate() {
  if (const Ref<Widget> widget = Object().Get<Widget>()) widget->Settle();
  // Read after Settle, as this pose is where later flights begin or end.
  home = SpotOf(Object());
}

void TimedPopup::OnLateFrame() {
  GUIGroup::OnLateFrame();
  if (stage != Stage::SHOWN) return;
  if (timer < 0) {
    Hide();
  } else {
    timer -= Time::Delta();
  }
}

void TimedPopup::OnShown() {
  GUIGroup::OnShown();
  // The stage is already SHOWN, so Refresh no longer moves the popup; this sets the exact end
  // pose.
  if (showFrom || hideTo) MoveTo(home);
  timer = durationSeconds;  // The fade's clock now counts the time on show.
}

void TimedPopup::Refresh() {
  GUIGroup::Refresh();
  const bool isFading = fade && (stage == Stage::SHOWING || stage == Stage::HIDING);
  const Ref<SceneObject> other = stage == Stage::SHOWING ? showFrom : hideTo;
  if (!isFading || !other) return;
  const Spot away = SpotOf(other);
  // 0 is at the other widget and 1 at home, so one formula serves both directions as visibility
  // rises or falls.
  const float t = Visibility();
  MoveTo({Lerp(away.position, home.position, t), Lerp(away.angles, home.angles, t),
          Lerp(away.scale, home.scale, t)});
}

TimedPopup::Spot TimedPopup::SpotOf(const SceneObject& object) {
  return {object.Position(), object.EulerAngles(), object.LocalScale()};
}

void TimedPopup::MoveTo(const Spot& spot) {
  Object().SetWorldPose({spot.position, Euler(spot.angles)}).SetLocalScale(spot.scale);
}

void InfiniteTimedPopup::OnHidden() {
  onPopupRestart.Raise();
  timer = 0;
  // The base sets NONE before it calls this, so the new stage survives and the object stays
  // active.
  stage = Stage::SHOWING;
}

}  // namespace tarvik
