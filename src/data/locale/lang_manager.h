#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "data/locale/lang_document_util.h"
#include "data/locale/localization_settings.h"
#include "platform/scene/component.h"

namespace tarvik {
namespace Drumo::Locale {

using OnLanguageChanged = Event<Language>;

/// Gives the texts of the language document in the player's language. Each scene that shows texts
/// needs one; a second destroys its own object.
class LangManager : public Component {
 public:
  static constexpr std::string_view DEFAULT_LANG_FILE_NAME = "Lang/LangData";
  static constexpr std::string_view LANGUAGE_PREF = "interface_language";

  TextAsset langFile{std::string(DEFAULT_LANG_FILE_NAME)};

  /// The enabled manager, or none.
  static Ref<LangManager> Instance();
  static OnLanguageChanged& onLanguageChanged();
  static const LocalizationSettings& Settings() { return LocalizationSettings::GetSettings(); }

  /// With none stored, it picks and stores the device's language if that is offered, else the
  /// default one.
  static Language CurrentLanguage();
  /// Stores it without telling anyone; see `ChangeLanguage`.
  static void SetCurrentLanguage(Language language);
  /// Forgets the stored choice.
  static void Reset();
  void ChangeLanguage(Language language);

  /// A missing or empty translation gives the default language's, and that may be none.
  std::optional<std::string> Get(std::string_view id, Language language);
  std::optional<std::string> Get(std::string_view id) { return Get(id, CurrentLanguage()); }

  /// False when there is no `langFile`.
  bool LoadLangFile();
  /// The one document that all managers share.
  const XmlDocument& LangDoc();

 private:
  void OnEnable() override;
  void OnDisable() override;
};

}  // namespace Drumo::Locale

/// What the scene's manager has for this id, or the empty text.
std::string Localized(std::string_view id);

}  // namespace tarvik
