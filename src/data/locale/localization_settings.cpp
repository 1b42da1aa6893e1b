/*
 * Loads the offered languages from their settings asset and finds a language's place among them.
 * Both fields are read through `ReadLanguage`, so an unknown name fails at the field that holds
 * it.
 */
#include "data/locale/localization_settings.h"

#include "data/catalogs/common_settings.h"

namespace tarvik {
namespace {

Language ReadLanguage(const Json& field) {
  const std::optional<Language> language = LanguageNamed(field.As<std::string>());
  if (!language) field.Fail("expected the name of a language, such as English");
  return *language;
}

}  // namespace

const LocalizationSettings& LocalizationSettings::GetSettings() {
  return SettingsAsset<LocalizationSettings>(SETTINGS_FILENAME);
}

LocalizationSettings LocalizationSettings::FromJson(const Json& json) {
  json.AllowOnly({"defaultLanguage", "languages"});
  // The braces fill the members in the order of their declaration, so the default language must
  // stay first.
  return {ReadLanguage(json["defaultLanguage"]), json["languages"].NotEmpty().List(ReadLanguage)};
}

int LocalizationSettings::IndexOf(Language language) const {
  const auto found = std::ranges::find(languages, language);
  return found == languages.end() ? -1 : static_cast<int>(found - languages.begin());
}

}  // namespace tarvik
