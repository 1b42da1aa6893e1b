#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/math/color.h"

namespace tarvik {

class NetworkView;
struct MessageInfo;

/// Small things that the online code shares.
namespace zq_CoopUtils {

void LoadLevel(std::string_view name);
void LoadLevel(int index);
std::string GetTimeFormat(float m, float s);
/// The pointer is free.
bool GetCursorState();
std::string CoopColorStr(std::string_view text);
std::string RegionToString(std::string_view code);
std::string IntToRegionCode(int region);
int RegionCodeToInt(std::string_view code);
float ClampAngle(float angle, float min, float max);
std::string GetDoubleChar(float number);
std::string GetThreefoldChar(float number);
/// Degrees to the right of north.
float HorizontalAngle(Vec3 direction);
std::string GetGuid();

/// A peer's text as one line of at most that many characters.
std::string OneLine(std::string_view text, int characters);
/// A player's name as others are shown it.
std::string ShownName(std::string_view nickname);

/// For what only the master may say. Anybody else's word is logged.
bool IsFromMaster(const MessageInfo& info);
/// The master asks for a view that is nobody's.
void TakeIfOwnerless(NetworkView& view);

}  // namespace zq_CoopUtils

/// The blue of online play, and colours as RRGGBB.
namespace zq_ColorHelper {

inline constexpr Color CoopColor{0.145f, 0.43857f, 0.9325f, 0.91f};
inline constexpr Color CoopColor32 = Color::Hex(0x2c86ee, 240 / 255.f);
inline constexpr char HexColor[] = "#1D99F2";

constexpr Color CoopColorWihtAlpha(float alpha) { return CoopColor.WithAlpha(alpha); }

std::string ColorToHex(Color color);
/// Opaque; none for any other text.
std::optional<Color> HexToColor(std::string_view hex);

}  // namespace zq_ColorHelper
}  // namespace tarvik
