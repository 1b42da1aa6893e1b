/*
 * Turns one finger, or the walking keys, into a direction that is raised every frame. While
 * nothing is pressed, WaitForFinger looks for a finger on the stick; from then on FollowFinger
 * tracks it by closeness, since fingers are not told apart by an id. Letting go puts the thumb
 * back in the middle within the same frame.
 */
#include "hunt/controls/virtual_joistick.h"

#include <algorithm>

#include "platform/input/input.h"
#include "platform/ui/canvas.h"

namespace tarvik {

void VirtualJoistick::OnEnable() {
  canvas = Object().GetInParents<Canvas>();
  joistick->Object().SetActive(true);
  thumb->SetActive(true);
}

void VirtualJoistick::OnDisable() {
  pressed = false;
  joistick->Object().SetActive(false);
  thumb->SetActive(false);
}

std::vector<Vec2> VirtualJoistick::Fingers() const {
  std::vector<Vec2> fingers;
  for (const Touch& touch : Input::Touches()) {
    if (!touch.IsLifted()) fingers.push_back(joistick->ScreenToLocal(touch.position));
  }
  return fingers;
}

void VirtualJoistick::WaitForFinger() {
  for (const Vec2& finger : Fingers()) {
    if (!joistick->LocalRect().Contains(finger)) continue;
    localJoistickPos = finger;
    pressed = true;
    return;
  }
}

void VirtualJoistick::FollowFinger() {
  const std::vector<Vec2> fingers = Fingers();
  pressed = !fingers.empty();
  if (!pressed) return;
  const Vec2 closest = std::ranges::min(
      fingers, {}, [this](Vec2 finger) { return Distance(finger, localJoistickPos); });
  // After a jump it is another finger, such as the one that aims.
  const float width = joistick->Size().x;
  pressed = Distance(closest, lastJoistickPos) < canvas->ScaleFactor() * width;
  // The unclamped place is kept for the jump test, so a finger far outside the ring can still be
  // followed.
  lastJoistickPos = closest;
  localJoistickPos = ClampLength(Vec3(closest, 0), width / 2);
}

void VirtualJoistick::OnFrame() {
  pressed ? FollowFinger() : WaitForFinger();
  if (!pressed) {
    localJoistickPos = lastJoistickPos = joistick->LocalRect().Center();
    const Vec2 keys{Input::Value(Axis::Horizontal), Input::Value(Axis::Vertical)};
    if (useKeyboard) localJoistickPos += Normalized(keys) * joistick->Size().x / 3.f;
  }
  thumb->SetLocalPosition({localJoistickPos, 0});
  // The direction is taken from the local origin, so the stick's middle must lie there for rest to
  // give zero.
  onPositionUpdate.Raise({Normalized(localJoistickPos), 0});
}

}  // namespace tarvik
