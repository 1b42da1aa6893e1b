#pragma once

#include <string_view>
#include <vector>

#include "platform/services/language.h"

namespace tarvik {

class Json;

/// The languages that the game offers.
struct LocalizationSettings {
  static constexpr std::string_view SETTINGS_FILENAME = "Lang/Settings";

  Language defaultLanguage = Language::English;  ///< of a new player, and of last resort
  std::vector<Language> languages;               ///< in the order of the drop-down

  static const LocalizationSettings& GetSettings();
  static LocalizationSettings FromJson(const Json& json);

  /// Its place in `languages`, or -1.
  int IndexOf(Language language) const;
};

}  // namespace tarvik
