#pragma once

#include <optional>
#include <string_view>

namespace tarvik {

/// The keys, by their place on a US keyboard whatever the layout, and the mouse's buttons.
enum class Key {
  // clang-format off
  A, B, C, D, E, F, G, H, I, J, K, L, M, N, O, P, Q, R, S, T, U, V, W, X, Y, Z,
  Digit0, Digit1, Digit2, Digit3, Digit4, Digit5, Digit6, Digit7, Digit8, Digit9,
  Space, Return, Escape, Tab, Backspace, Delete, Home, End, Up, Down, Left, Right,
  LeftShift, RightShift, LeftControl, RightControl, LeftAlt, RightAlt,
  MouseLeft, MouseRight, MouseMiddle,
  // clang-format on
  Count,
  Back = Escape,  ///< a phone's back key
};

/// The key called "W", "3", "Space" or "Left Shift", in any case and with or without spaces.
std::optional<Key> KeyNamed(std::string_view name);

}  // namespace tarvik
