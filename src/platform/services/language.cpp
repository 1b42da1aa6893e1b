/*
 * Converts between `Language` values, their names and locale codes through one table, in which a
 * row's index is the enumerator's number. `FindBy` searches a column and turns the position back
 * into a `Language`, while `NameOf` goes the other way by plain indexing. `DeviceLanguage` takes
 * the first locale that SDL reports and looks for its code in the same table.
 */
#include "platform/services/language.h"

#include <SDL_locale.h>

#include <algorithm>
#include <memory>
#include <string>

namespace tarvik {
namespace {

struct Entry {
  // Compared exactly, case included.
  std::string_view name;
  // A language code, with an underscore and a country where one language has several rows, which
  // is the form that `DeviceLanguage` builds.
  std::string_view locale;
};

/// In the order of `Language`.
constexpr Entry kLanguages[] = {{"Afrikaans", "af"},
                                {"Arabic", "ar"},
                                {"Basque", "eu"},
                                {"Belarusian", "be"},
                                {"Bulgarian", "bg"},
                                {"Catalan", "ca"},
                                {"Chinese", "zh"},
                                {"Czech", "cs"},
                                {"Danish", "da"},
                                {"Dutch", "nl"},
                                {"English", "en"},
                                {"Estonian", "et"},
                                {"Faroese", "fo"},
                                {"Finnish", "fi"},
                                {"French", "fr"},
                                {"German", "de"},
                                {"Greek", "el"},
                                {"Hebrew", "he"},
                                {"Hungarian", "hu"},
                                {"Icelandic", "is"},
                                {"Indonesian", "id"},
                                {"Italian", "it"},
                                {"Japanese", "ja"},
                                {"Korean", "ko"},
                                {"Latvian", "lv"},
                                {"Lithuanian", "lt"},
                                {"Norwegian", "nb"},
                                {"Polish", "pl"},
                                {"Portuguese", "pt"},
                                {"Romanian", "ro"},
                                {"Russian", "ru"},
                                {"SerboCroatian", "hr"},
                                {"Slovak", "sk"},
                                {"Slovenian", "sl"},
                                {"Spanish", "es"},
                                {"Swedish", "sv"},
                                {"Thai", "th"},
                                {"Turkish", "tr"},
                                {"Ukrainian", "uk"},
                                {"Vietnamese", "vi"},
                                {"ChineseSimplified", "zh_CN"},
                                {"ChineseTraditional", "zh_TW"},
                                {"Unknown", ""}};
// This compares counts alone: a row added without its enumerator stops the build, but two swapped
// rows do not.
static_assert(std::size(kLanguages) == static_cast<size_t>(Language::Unknown) + 1);

// `field` chooses the column to search. The distance from the table's start becomes the
// enumerator, so "Arabic" in row 1 gives `Language::Arabic`.
std::optional<Language> FindBy(std::string_view Entry::*field, std::string_view value) {
  const Entry* found = std::ranges::find(kLanguages, value, field);
  if (found == std::end(kLanguages)) return std::nullopt;
  return static_cast<Language>(found - kLanguages);
}

}  // namespace

// A number outside the table ends at its last row: -1 turns into a huge `size_t`, and both it and
// 99 are cut to 42, the row of "Unknown".
std::string_view NameOf(Language language) {
  return kLanguages[std::min(static_cast<size_t>(language), std::size(kLanguages) - 1)].name;
}

// "Unknown" is a name in the table too, so it gives `Language::Unknown` and not an empty optional.
std::optional<Language> LanguageNamed(std::string_view name) { return FindBy(&Entry::name, name); }

Language DeviceLanguage() {
  // SDL gives the whole list, most preferred first, as one allocation, so a single `SDL_free`
  // releases it with its strings.
  const std::unique_ptr<SDL_Locale, void (*)(void*)> first(SDL_GetPreferredLocales(), SDL_free);
  // An entry without a language marks the end of SDL's list, so here it means that the list is
  // empty.
  if (!first || !first->language) return Language::Unknown;
  const std::string code = first->language;
  // The row with a country goes first: "zh" with "TW" finds "zh_TW", while "de_AT" has no row and
  // falls back to "de".
  const auto regional = FindBy(&Entry::locale, code + '_' + (first->country ? first->country : ""));
  return regional.value_or(FindBy(&Entry::locale, code).value_or(Language::Unknown));
}

}  // namespace tarvik
