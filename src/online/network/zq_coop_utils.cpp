/*
 * Holds helpers that keep no state between calls: level loading, texts and colours for display,
 * region codes, angles, and checks on who is master. Text from peers is cut and flattened by
 * OneLine, which ShownName calls with its own limit.
 */
#include "online/network/zq_coop_utils.h"

#include <charconv>
#include <cmath>
#include <random>

#include "hunt/player/look_angles.h"
#include "platform/core/format.h"
#include "platform/core/log.h"
#include "platform/input/input.h"
#include "platform/net/network.h"
#include "platform/net/network_view.h"
#include "platform/scene/scenes.h"

namespace tarvik {
namespace zq_CoopUtils {

void LoadLevel(std::string_view name) { Scenes::Load(name); }
void LoadLevel(int index) { Scenes::Load(index); }
std::string GetTimeFormat(float m, float s) { return Format("{0:00}:{1:00}", m, s); }
bool GetCursorState() { return !Input::IsPointerCaptured(); }
std::string CoopColorStr(std::string_view text) {
  return Format("<color=#5F9DF5>{0}</color>", text);
}
std::string RegionToString(std::string_view code) { return code == "eu" ? "EUROPE" : ""; }
std::string IntToRegionCode(int region) { return region == 2 ? "eu" : ""; }
int RegionCodeToInt(std::string_view code) { return code == "eu" ? 2 : 5; }
float ClampAngle(float angle, float min, float max) {
  return LookAngles::ClampAngle(angle, min, max);
}
std::string GetDoubleChar(float number) { return Format("{0:00}", number); }
std::string GetThreefoldChar(float number) { return Format("{0:000}", number); }
// +z gives 0 and +x gives 90; the result runs from -180 to 180.
float HorizontalAngle(Vec3 direction) { return Degrees(std::atan2(direction.x, direction.z)); }

std::string GetGuid() {
  // Not from the game's generator, which two players may have seeded alike.
  std::random_device entropy;
  // The fixed 4 and 8 mark a random (version 4) UUID; the 30 x places give 120 random bits.
  std::string guid = "xxxxxxxx-xxxx-4xxx-8xxx-xxxxxxxxxxxx";
  for (char& digit : guid) {
    if (digit == 'x') digit = "0123456789abcdef"[entropy() % 16];
  }
  return guid;
}

std::string OneLine(std::string_view text, int characters) {
  std::string line;
  // A UTF-8 character has at most 4 bytes, so this cut never falls inside the wanted text.
  for (const unsigned char byte : text.substr(0, 4 * characters)) {
    const bool continuesCharacter = (byte & 0xc0) == 0x80;
    // Only a character's first byte counts, so none is split: with a limit of 2, "aéb" gives "aé".
    if (!continuesCharacter && characters-- == 0) break;
    line += byte < ' ' ? ' ' : byte;
  }
  return line;
}

std::string ShownName(std::string_view nickname) {
  constexpr int kLongestName = 20;  ///< characters
  return OneLine(nickname, kLongestName);
}

bool IsFromMaster(const MessageInfo& info) {
  // An unknown sender counts as not the master, hence the log takes the actor number from the
  // message.
  if (info.sender && info.sender->isMaster) return true;
  Log::Warning("A call from player {0}, who is not the master, was dropped", info.senderActor);
  return false;
}

void TakeIfOwnerless(NetworkView& view) {
  if (Net().IsMaster() && !view.Owner()) view.RequestOwnership();
}

}  // namespace zq_CoopUtils

std::string zq_ColorHelper::ColorToHex(Color color) {
  // Clamping keeps each channel to two digits: 0.5 gives 127.5, rounded to 128, which is 80 in
  // hex.
  const auto byte = [](float channel) { return std::lround(Clamp01(channel) * 255); };
  return Format("{0:X2}{1:X2}{2:X2}", byte(color.r), byte(color.g), byte(color.b));
}

std::optional<Color> zq_ColorHelper::HexToColor(std::string_view hex) {
  uint32_t rgb = 0;
  // from_chars stops at the first character that is no hex digit, so it must have reached the end.
  // The length test refuses "#1D99F2", which has 7 characters.
  if (hex.size() != 6 || std::from_chars(hex.begin(), hex.end(), rgb, 16).ptr != hex.end())
    return {};
  return Color::Hex(rgb);
}

}  // namespace tarvik
