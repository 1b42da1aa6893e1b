#pragma once

#include <span>
#include <string>

#include "platform/input/keys.h"
#include "platform/math/math.h"

namespace tarvik {

enum class TouchPhase { Began, Moved, Still, Ended, Cancelled };

/// One finger in this frame. A finger is in one phase a frame, so even the briefest tap is seen
/// first as begun and then as ended.
struct Touch {
  int id = 0;
  TouchPhase phase = TouchPhase::Began;
  Vec2 position;  ///< pixels from the bottom left
  Vec2 delta;     ///< pixels since the frame before

  bool IsLifted() const { return phase == TouchPhase::Ended || phase == TouchPhase::Cancelled; }
};

enum class Axis {
  Horizontal,  ///< -1, 0 or 1, from A and D or the arrows
  Vertical,    ///< the same from S and W
  MouseX,      ///< a tenth of `Input::MouseMotion`
  MouseY,
  Wheel,  ///< 0.1 for each notch away from the player
};

/// What the player does in this frame. It changes only at the start of a frame.
namespace Input {

/// The id of the touch that the left mouse button makes while the pointer is free.
inline constexpr int kMouseFinger = 1000;

/// In the order they began. A lifted finger is listed one last time.
std::span<const Touch> Touches();

// A key that goes down is held for at least one frame.
bool IsHeld(Key key);
bool WasPressed(Key key);
bool WasReleased(Key key);
/// The keys' axes rest at 0 while the player is typing.
float Value(Axis axis);

/// This frame's UTF-8 text in the order it was typed, with '\b' for Backspace and '\n' for Return.
const std::string& TypedText();
/// Set while a text field has the focus; on a phone it shows the keyboard.
void SetTyping(bool typing);
bool IsTyping();

Vec2 MousePosition();
/// Pixels in this frame, right and up, whether or not the pointer is captured.
Vec2 MouseMotion();
/// The part of `MouseMotion` that the mouse made while the pointer was captured. In the frame of
/// the click that captures it, that is nothing: the way to the click was made with a free pointer.
Vec2 CapturedMotion();
/// A captured pointer is hidden, moves without bounds and makes no touches. Losing the focus or
/// leaving the scene frees it.
void CapturePointer(bool captured);
bool IsPointerCaptured();

/// Whether the player plays with keys and a mouse rather than his fingers: the last of a finger on
/// the screen, a key, a mouse button, the mouse's motion and its wheel says which. Escape, which is
/// also a phone's back key, says nothing, nor do the keys typed into a text field, which on a phone
/// come from its own keyboard. It starts set, and changes with the frame.
bool UsesKeys();

/// Gravity as the device feels it, in g, x to the screen's right and y up; zero without a sensor.
Vec3 Tilt();

}  // namespace Input
}  // namespace tarvik
