#pragma once

#include <string_view>

#include "platform/input/keys.h"
#include "platform/math/math.h"

/// Where the window, the pilot and tests put in what the player does. `Input` shows it from the
/// next frame on. Positions count pixels from the bottom left.
namespace tarvik::InputFeed {

void TouchDown(int id, Vec2 position);
/// Moving or lifting a finger that is not down does nothing.
void TouchMove(int id, Vec2 position);
void TouchUp(int id, Vec2 position);

/// A key that is down already only repeats what it types.
void KeyDown(Key key);
void KeyUp(Key key);
void Type(std::string_view text);

void MouseMove(Vec2 position, Vec2 motion);
void Wheel(float notches);
void Tilt(Vec3 gravity);

/// Reaches every component as `OnApplicationPause`, at once: a paused program may get no frames.
void Pause(bool paused);
/// Reaches every component as `OnApplicationFocus`. Losing it lets go of every key and finger.
void Focus(bool focused);

}  // namespace tarvik::InputFeed
