/*
 * Moves the content by a distance from its top left that `ScrollTo` keeps within `Range`. Drags
 * move it at once and add up until `OnLateFrame` turns them into a speed, which carries it on
 * after the finger has left.
 */
#include "platform/ui/controls/scroll_view.h"

#include <cmath>

#include "platform/ui/detail/pointers.h"

namespace tarvik {
namespace {

constexpr float kWheelStep = 70;  // canvas units
constexpr float kRestSpeed = 10;  // units a second
/// How much of the finger's speed in one frame the coasting speed takes on.
constexpr float kSpeedBlend = 0.4f;

}  // namespace

Vec2 ScrollView::Range() {
  if (!content) return {0, 0};
  // A direction that is switched off is multiplied by 0 and cannot scroll.
  return glm::max(Widget::Of(content).Size() - Box().Size(), Vec2(0)) * Vec2(horizontal, vertical);
}

float ScrollView::HorizontalPosition() { return InverseLerp(0, Range().x, scrolled.x); }

float ScrollView::VerticalPosition() { return 1 - InverseLerp(0, Range().y, scrolled.y); }

void ScrollView::SetHorizontalPosition(float fraction) {
  velocity = {0, 0};
  if (!std::isnan(fraction)) ScrollTo({Lerp(0, Range().x, fraction), scrolled.y});
}

void ScrollView::SetVerticalPosition(float fraction) {
  velocity = {0, 0};
  // NaN would pass through the clamp and stay in `scrolled`.
  if (!std::isnan(fraction)) ScrollTo({scrolled.x, Lerp(Range().y, 0, fraction)});
}

void ScrollView::OnLateFrame() {
  const float seconds = Time::RealDelta();
  // `dragged` is tested too, for a finger that moved and left within one frame.
  if (IsPressed() || dragged != Vec2(0)) {
    // From rest, 10 units in 0.02 seconds are 500 a second, of which 0.4 gives 200.
    if (seconds > 0) velocity = Lerp(velocity, dragged / seconds, kSpeedBlend);
    dragged = {0, 0};
    return;
  }
  // The exponential slows it equally at any frame rate but never reaches 0, hence the cut at
  // `kRestSpeed`.
  velocity *= Length(velocity) < kRestSpeed ? 0 : std::exp(-friction * seconds);
  // Also when at rest, since the content may have become shorter.
  if (velocity != Vec2(0) || scrolled != Vec2(0)) ScrollTo(scrolled + velocity * seconds);
}

bool ScrollView::TakesDrag(Vec2 travel) const {
  const Vec2 along = glm::abs(travel) * Vec2(horizontal, vertical);
  return glm::max(along.x, along.y) >= Pointers::kTapSlop;
}

void ScrollView::OnDrag(const PointerEvent& pointer) {
  const Vec2 moved =
      Box().ScreenToLocal(pointer.position) - Box().ScreenToLocal(pointer.position - pointer.delta);
  const Vec2 before = scrolled;
  ScrollTo(scrolled + Vec2(-moved.x, moved.y));
  // Measured after the clamp, so pushing against an end builds up no speed.
  dragged += scrolled - before;
}

bool ScrollView::OnWheel(float notches) {
  velocity = {0, 0};
  ScrollTo(scrolled - notches * kWheelStep * (vertical ? Vec2(0, 1) : Vec2(1, 0)));
  return Range() != Vec2(0);
}

void ScrollView::ScrollTo(Vec2 distance) {
  scrolled = glm::clamp(distance, Vec2(0), Range());
  if (content) Widget::Of(content).SetOffset({-scrolled.x, scrolled.y});
}

}  // namespace tarvik
