/*
 * Reads and writes the player's profile in the preference store. Most values pass through
 * GenerateTag, which hashes a readable name into the key; the player's name alone is stored under
 * a plain key. The typed helpers add the rules for indexes and flags, and the named getters and
 * setters only choose the key.
 */
#include "data/save/player_info.h"

#include <cstdint>
#include <locale>

#include "platform/storage/preferences.h"

namespace tarvik::PlayerInfo {
namespace {

constexpr std::string_view kCar = "player_car_id";
constexpr std::string_view kTrailer = "player_current_trailer";
constexpr std::string_view kGun = "player_gun_id";
constexpr std::string_view kQuest = "player_active_quest";
constexpr std::string_view kTraps = "player_traps_count";
constexpr std::string_view kPlayerName = "PlayerName";  // not hashed

using Text = std::optional<std::string>;

Text GetText(std::string_view name) { return Preferences::GetString(GenerateTag(name)); }

void SetText(std::string_view name, Text text) {
  Preferences::SetString(GenerateTag(name), std::move(text));
}

/// A name that is not UTF-8 ends at its first bad byte.
std::u16string Utf16Of(std::string_view utf8) {
  using Converter = std::codecvt<char16_t, char8_t, std::mbstate_t>;
  const std::u8string bytes(utf8.begin(), utf8.end());
  // UTF-16 never needs more units than UTF-8 has bytes, so the buffer suffices: a character of 4
  // bytes takes 2 units, one of 2 bytes takes 1.
  std::u16string units(bytes.size(), 0);
  std::mbstate_t state{};
  const char8_t* read = nullptr;
  char16_t* written = nullptr;
  std::use_facet<Converter>(std::locale::classic())
      .in(state, bytes.data(), bytes.data() + bytes.size(), read, units.data(),
          units.data() + units.size(), written);
  // The conversion leaves written just past the last good unit, so the unused rest is cut off.
  units.resize(written - units.data());
  return units;
}

}  // namespace

std::string GenerateTag(std::string_view readableName) {
  const std::u16string units = Utf16Of(readableName);
  uint32_t hashes[2] = {5381, 5381};  // of the even and of the odd units
  // A zero unit ends the name, so text after it does not change the key.
  for (size_t i = 0; i < units.size() && units[i] != 0; ++i) {
    // Even and odd places feed separate hashes, wrapping at 32 bits. For "ab" the first becomes
    // 177573 ^ 97 = 177604 and the second 177573 ^ 98 = 177607.
    hashes[i % 2] = (hashes[i % 2] * 33) ^ units[i];
  }
  // The sum is read as signed, so 0xFFFFFFFF gives the key "-1". An unsigned text would miss the
  // values already saved under negative keys.
  return std::to_string(static_cast<int32_t>(hashes[0] + hashes[1] * 1566083941u));
}

int GetInt(std::string_view readableName, int defaultValue) {
  return Preferences::GetInt(GenerateTag(readableName), defaultValue);
}
void SetInt(std::string_view readableName, int value) {
  Preferences::SetInt(GenerateTag(readableName), value);
}

int GetIndex(std::string_view readableName, size_t count) {
  const int index = GetInt(readableName);
  // The cast makes a negative index huge, so one comparison covers both ends: with a count of 3,
  // -1 and 3 give 0 while 2 stays. An empty list gives 0 as well, so the caller must check for
  // that before using it as a place.
  return static_cast<size_t>(index) < count ? index : 0;
}

bool GetFlag(std::string_view readableName) { return GetInt(readableName) == 1; }
void SetFlag(std::string_view readableName, bool value) { SetInt(readableName, value ? 1 : 0); }

Text CurrentCar() { return GetText(kCar); }
void SetCurrentCar(Text id) { SetText(kCar, std::move(id)); }

Text CurrentTrailer() { return GetText(kTrailer); }
void SetCurrentTrailer(Text id) { SetText(kTrailer, std::move(id)); }

Text CurrentGun() { return GetText(kGun); }
void SetCurrentGun(Text id) { SetText(kGun, std::move(id)); }

Text CurrentCharacter() { return GetText(CharacterTag); }
void SetCurrentCharacter(Text id) { SetText(CharacterTag, std::move(id)); }

Text ActiveQuest() { return GetText(kQuest); }
void SetActiveQuest(Text id) { SetText(kQuest, std::move(id)); }

int TrapsCount() { return GetInt(kTraps); }
void SetTrapsCount(int count) { SetInt(kTraps, count); }

Text PlayerName() { return Preferences::GetString(kPlayerName); }
void SetPlayerName(Text name) { Preferences::SetString(kPlayerName, std::move(name)); }

}  // namespace tarvik::PlayerInfo
