#pragma once

#include <optional>
#include <string_view>

namespace tarvik {

/// The languages that a device can be set to. Saved games hold these numbers, so the order is
/// fixed.
enum class Language : int {
  Afrikaans,
  Arabic,
  Basque,
  Belarusian,
  Bulgarian,
  Catalan,
  Chinese,
  Czech,
  Danish,
  Dutch,
  English,
  Estonian,
  Faroese,
  Finnish,
  French,
  German,
  Greek,
  Hebrew,
  Hungarian,
  Icelandic,
  Indonesian,
  Italian,
  Japanese,
  Korean,
  Latvian,
  Lithuanian,
  Norwegian,
  Polish,
  Portuguese,
  Romanian,
  Russian,
  SerboCroatian,
  Slovak,
  Slovenian,
  Spanish,
  Swedish,
  Thai,
  Turkish,
  Ukrainian,
  Vietnamese,
  ChineseSimplified,
  ChineseTraditional,
  Unknown
};

/// The enumerator's name, as "English"; "Unknown" for a number that is none of them.
std::string_view NameOf(Language language);
std::optional<Language> LanguageNamed(std::string_view name);
/// The language that the device is set to.
Language DeviceLanguage();

}  // namespace tarvik
