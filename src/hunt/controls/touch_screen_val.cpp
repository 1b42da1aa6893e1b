/*
 * Turns raw touches into presses, drags and directions for one area of the screen, and draws that
 * area with its knob. The press and direction methods read the current touches, set IsPressed and
 * choose the knob's target; Draw then eases the shown knob towards it. Draw also runs Update,
 * which lays the area out for the present screen and clears IsPressed after a lift. Touches are
 * flipped to count from the top before they meet AreaTouch, and rectangles are flipped back for
 * drawing.
 */
#include "hunt/controls/touch_screen_val.h"

#include <algorithm>

#include "platform/core/application.h"
#include "platform/core/time.h"
#include "platform/input/input.h"
#include "platform/ui/interface.h"

namespace tarvik {
namespace {

constexpr float kUnit = 0.0009f;  ///< of the screen

Vec2 FromTop(Vec2 point) { return {point.x, Screen::Height() - point.y}; }

// The lower edge becomes the origin: on a screen 1000 high, an area at y 100 with height 200 lands
// at y 700.
Rect FromBottom(const Rect& area) {
  return {area.x, Screen::Height() - area.Max().y, area.width, area.height};
}

}  // namespace

TouchScreenVal::TouchScreenVal(Rect area, TouchPosition position)
    : Position(position), ButtonArea(area) {
  Initial();
  // Both start in the middle, so the first Draw does not slide the knob in from a corner.
  shownPosition = buttonPosition = AreaTouch.Center();
}

void TouchScreenVal::Initial() {
  const Vec2 screen = Screen::Size();
  const Vec2 half = glm::floor(screen / 2.f);
  // HalfTop has no cell in the table below, so it must leave before the lookup.
  if (Position == TouchPosition::HalfTop) {
    AreaTouch = {screen.x / 4, 0, screen.x, half.y};
    return;
  }
  // For each position, its column and its row: 0 at the left or the top, 2 at the far side.
  constexpr int kCells[][2] = {{1, 0}, {1, 1}, {1, 2}, {0, 0}, {2, 0},
                               {0, 1}, {2, 1}, {0, 2}, {2, 2}};
  const auto [column, row] = kCells[static_cast<int>(Position)];
  // A width of 200 on a screen 1000 wide gives 180 pixels, for both sides of the square.
  const float side = ButtonArea.width * kUnit * screen.x;
  const Vec2 starts[] = {{0, 0}, half - side / 2, screen - side};
  const Vec2 offset = ButtonArea.Min() * kUnit * screen;
  AreaTouch = {starts[column].x + offset.x, starts[row].y + offset.y, side, side};
}

bool TouchScreenVal::Holds(const Touch& touch) const {
  const Vec2 point = FromTop(touch.position);
  return glm::clamp(point, AreaTouch.Min(), AreaTouch.Max()) == point;
}

void TouchScreenVal::Update() {
  if (std::ranges::any_of(Input::Touches(), &Touch::IsLifted)) IsPressed = false;
  Initial();
}

bool TouchScreenVal::OnTouchPress() {
  buttonPosition = AreaTouch.Center();
  bool found = false;
  for (const Touch& touch : Input::Touches()) {
    if (touch.phase != TouchPhase::Began && touch.phase != TouchPhase::Still) {
      IsPressed = false;
    } else if (Holds(touch)) {
      IsPressed = found = true;
    }
  }
  return found;
}

bool TouchScreenVal::OnTouchRelease() const {
  return std::ranges::any_of(
      Input::Touches(), [this](const Touch& touch) { return touch.IsLifted() && Holds(touch); });
}

std::vector<Vec2> TouchScreenVal::Drags(bool fixdrag) {
  buttonPosition = AreaTouch.Center();
  std::vector<Vec2> drags;
  for (const Touch& touch : Input::Touches()) {
    if (!Holds(touch)) continue;
    IsPressed = true;
    buttonPosition = FromTop(touch.position);
    if (touch.phase == TouchPhase::Began) {
      controllerPositionTemp = buttonPosition;
      continue;
    }
    drags.push_back(buttonPosition - controllerPositionTemp);
    // The origin follows by half: a drag of 40 moves it 20, so a finger that then rests reads 20,
    // then 10. Each call moves it again.
    if (fixdrag) controllerPositionTemp += drags.back() / 2.f;
  }
  return drags;
}

Vec2 TouchScreenVal::OnTouchDirection(bool fixdrag) {
  Vec2 sum{0, 0};
  for (const Vec2& drag : Drags(fixdrag)) sum += Vec2(drag.x, -drag.y);
  return Normalized(sum);
}

Vec2 TouchScreenVal::OnDragDirection(bool fixdrag) {
  const std::vector<Vec2> drags = Drags(fixdrag);
  return drags.empty() ? Vec2(0, 0) : drags.back();
}

void TouchScreenVal::Draw() {
  Update();
  shownPosition = Lerp(shownPosition, buttonPosition, 3 * Time::Delta());
  const float side = AreaTouch.width * (IsPressed ? 0.6f : 0.5f);
  if (ImgBG) Interface::DrawSprite(FromBottom(AreaTouch), ImgBG);
  if (ImgButton) {
    Interface::DrawSprite(
        FromBottom({shownPosition.x - side / 2, shownPosition.y - side / 2, side, side}),
        ImgButton);
  }
}

}  // namespace tarvik
