#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace tarvik {

namespace Constants::Prefs {
inline constexpr std::string_view MONEY = "player_money";
inline constexpr std::string_view PREFS_VERSION = "prefs_version";
}  // namespace Constants::Prefs

/// The player's profile, and the way the keys of saved values are formed. Nothing is cached: every
/// read and write goes to the preference store. Writing none clears a choice.
namespace PlayerInfo {

inline constexpr std::string_view CharacterTag = "player_character_id";

/// The key of a readable name: the decimal text of its hash. Saved games depend on it.
std::string GenerateTag(std::string_view readableName);

// Values under the key of a readable name. A flag is set exactly when it is stored as 1.
int GetInt(std::string_view readableName, int defaultValue = 0);
void SetInt(std::string_view readableName, int value);
/// A place in a list of `count` entries; one that is stored outside it counts as 0.
int GetIndex(std::string_view readableName, size_t count);
bool GetFlag(std::string_view readableName);
void SetFlag(std::string_view readableName, bool value);

// Catalog ids.
std::optional<std::string> CurrentCar();
void SetCurrentCar(std::optional<std::string> id);
std::optional<std::string> CurrentTrailer();
void SetCurrentTrailer(std::optional<std::string> id);
std::optional<std::string> CurrentGun();
void SetCurrentGun(std::optional<std::string> id);
std::optional<std::string> CurrentCharacter();
void SetCurrentCharacter(std::optional<std::string> id);
std::optional<std::string> ActiveQuest();
void SetActiveQuest(std::optional<std::string> id);

int TrapsCount();
void SetTrapsCount(int count);
std::optional<std::string> PlayerName();
void SetPlayerName(std::optional<std::string> name);

}  // namespace PlayerInfo
}  // namespace tarvik
