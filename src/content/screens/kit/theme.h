#pragma once

#include "platform/math/color.h"

/// The colours and measures of every screen. Measures are canvas units, of which a screen has at
/// least 1200 across and 720 down.
namespace tarvik::Theme {

inline constexpr Color kAccent = Color::Hex(0xF6A83B);
inline constexpr Color kOnAccent = Color::Hex(0x2A1A06);
inline constexpr Color kText = Color::Hex(0xF7F2E8);
inline constexpr Color kMuted = Color::Hex(0xB4BBB2);
inline constexpr Color kGood = Color::Hex(0x8BC765);
inline constexpr Color kDanger = Color::Hex(0xDE5646);

inline constexpr Color kNight = Color::Hex(0x121A1B);
inline constexpr Color kPage = Color::Hex(0x1E292A);
inline constexpr Color kPanel = kNight.WithAlpha(0.84f);
inline constexpr Color kGlass = kNight.WithAlpha(0.55f);  ///< over the hunt, where the view matters
inline constexpr Color kWell = kBlack.WithAlpha(0.42f);   ///< tracks and fields
inline constexpr Color kCard = Color::Hex(0x2B3737, 0.85f);
inline constexpr Color kChosenCard = Color::Hex(0x8A5A1E, 0.92f);
inline constexpr Color kButton = Color::Hex(0x3A4848, 0.94f);
inline constexpr Color kEdge = kWhite.WithAlpha(0.13f);

inline constexpr float kMargin = 20;  ///< from the screen's edges
inline constexpr float kPadding = 20;
inline constexpr float kGap = 12;
inline constexpr float kTouch = 64;  ///< the least side of anything that is touched
inline constexpr float kPanelRadius = 22;
inline constexpr float kRadius = 14;
inline constexpr float kRound = 1000;  ///< as a radius: a pill or a disc
inline constexpr float kEdgeWidth = 1.5f;

}  // namespace tarvik::Theme
