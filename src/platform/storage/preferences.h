#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

/// The player's saved values, by key. Reads and writes go to memory; the writes of one frame reach
/// the data folder together at its end, so a purchase is never half saved. A key that is missing or
/// holds another type reads as the default.
///
/// A damaged store is set aside and the game starts fresh. One that another program holds, or that
/// cannot be written, raises a `FatalError`.
namespace tarvik::Preferences {

inline constexpr std::string_view kFileName = "preferences.db";

using Value = std::variant<int, float, std::string>;
using Values = std::map<std::string, Value, std::less<>>;

/// Opens the store now rather than at its first use, so that a fault shows at the start.
void Open();

int GetInt(std::string_view key, int defaultValue = 0);
float GetFloat(std::string_view key, float defaultValue = 0);
std::optional<std::string> GetString(std::string_view key);
std::string GetString(std::string_view key, std::string_view defaultValue);
bool HasKey(std::string_view key);
const Values& All();

void SetInt(std::string_view key, int value);
void SetFloat(std::string_view key, float value);
/// None deletes the key.
void SetString(std::string_view key, std::optional<std::string> value);
void DeleteKey(std::string_view key);
void DeleteAll();

}  // namespace tarvik::Preferences
