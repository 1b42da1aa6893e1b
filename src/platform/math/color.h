#pragma once

#include <cstdint>

#include "platform/math/math.h"

namespace tarvik {

/// A colour as the screen shows it, with channels in 0..1; white unless told otherwise.
struct Color {
  float r = 1, g = 1, b = 1, a = 1;

  /// From 0xRRGGBB.
  static constexpr Color Hex(uint32_t rgb, float alpha = 1) {
    return {(rgb >> 16 & 255) / 255.f, (rgb >> 8 & 255) / 255.f, (rgb & 255) / 255.f, alpha};
  }
  constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
  /// Darker below 1, lighter above; the alpha stays.
  constexpr Color Shaded(float factor) const { return {r * factor, g * factor, b * factor, a}; }
  constexpr Color operator*(Color o) const { return {r * o.r, g * o.g, b * o.b, a * o.a}; }
  bool operator==(const Color&) const = default;
};

inline constexpr Color kWhite{1, 1, 1};
inline constexpr Color kBlack{0, 0, 0};
inline constexpr Color kClear{0, 0, 0, 0};
inline constexpr Color kGrey{0.5f, 0.5f, 0.5f};
inline constexpr Color kRed{1, 0, 0};
inline constexpr Color kGreen{0, 1, 0};
inline constexpr Color kBlue{0, 0, 1};
inline constexpr Color kYellow{1, 0.92f, 0.016f};

constexpr Color Lerp(Color from, Color to, float t) {
  return {Lerp(from.r, to.r, t), Lerp(from.g, to.g, t), Lerp(from.b, to.b, t),
          Lerp(from.a, to.a, t)};
}

}  // namespace tarvik
