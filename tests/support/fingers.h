#pragma once

#include <string>
#include <string_view>

#include "platform/input/input_feed.h"
#include "platform/ui/widget.h"
#include "support/engine_test.h"

/// Works widgets in an `EngineTest` as a player would.
namespace tarvik {

inline Vec2 ScreenCenter(SceneObject& widget) { return Widget::Of(widget).ScreenRect().Center(); }

inline void TapAt(EngineTest& test, Vec2 point) {
  InputFeed::TouchDown(0, point);
  test.Step();
  InputFeed::TouchUp(0, point);
  test.Step();
}

inline void Tap(EngineTest& test, SceneObject& widget) { TapAt(test, ScreenCenter(widget)); }

/// The finger rests before it lifts, so that nothing coasts on.
inline void Swipe(EngineTest& test, Vec2 from, Vec2 to) {
  constexpr int kMoves = 10, kRestFrames = 20;
  InputFeed::TouchDown(0, from);
  test.Step();
  for (int move = 1; move <= kMoves; ++move) {
    InputFeed::TouchMove(0, Lerp(from, to, static_cast<float>(move) / kMoves));
    test.Step();
  }
  test.Step(kRestFrames);
  InputFeed::TouchUp(0, to);
  test.Step();
}

inline void Strike(EngineTest& test, Key key) {
  InputFeed::KeyDown(key);
  test.Step();
  InputFeed::KeyUp(key);
  test.Step();
}

/// Letters, digits and spaces, each struck on its key with the text that it types, as a keyboard
/// gives them.
inline void TypeOnKeys(EngineTest& test, std::string_view text) {
  for (const char letter : text) {
    const Key key = letter == ' ' ? Key::Space : KeyNamed(std::string(1, letter)).value();
    InputFeed::KeyDown(key);
    InputFeed::Type(std::string(1, letter));
    test.Step();
    InputFeed::KeyUp(key);
    test.Step();
  }
}

}  // namespace tarvik
