/*
 * Serves translated texts from state that all managers share: the active manager, the parsed
 * document and the language event sit in one `Service` object, while the chosen language is stored
 * in the preferences as a number. `OnEnable` registers the manager and loads its document, after
 * which `Get` looks texts up in it.
 */
#include "data/locale/lang_manager.h"

#include "platform/core/log.h"
#include "platform/core/service.h"
#include "platform/storage/preferences.h"

namespace tarvik {
namespace Drumo::Locale {
namespace {

struct Shared {
  Ref<LangManager> instance;
  std::optional<XmlDocument> langDoc;
  OnLanguageChanged onLanguageChanged;
};

}  // namespace

Ref<LangManager> LangManager::Instance() { return Service<Shared>().instance; }

OnLanguageChanged& LangManager::onLanguageChanged() { return Service<Shared>().onLanguageChanged; }

Language LangManager::CurrentLanguage() {
  const Language fallback = Settings().defaultLanguage;
  if (!Preferences::HasKey(LANGUAGE_PREF)) {
    const Language device = DeviceLanguage();
    SetCurrentLanguage(Settings().IndexOf(device) >= 0 ? device : fallback);
  }
  return static_cast<Language>(Preferences::GetInt(LANGUAGE_PREF, static_cast<int>(fallback)));
}

void LangManager::SetCurrentLanguage(Language language) {
  Preferences::SetInt(LANGUAGE_PREF, static_cast<int>(language));
}

void LangManager::Reset() { Preferences::DeleteKey(LANGUAGE_PREF); }

// Stores before raising, so a listener that asks for `CurrentLanguage` already gets the new one.
void LangManager::ChangeLanguage(Language language) {
  SetCurrentLanguage(language);
  onLanguageChanged().Raise(language);
}

std::optional<std::string> LangManager::Get(std::string_view id, Language language) {
  const std::optional<std::string> text = LangDocumentUtil::GetValueFrom(LangDoc(), id, language);
  if (text && !text->empty()) return text;
  return LangDocumentUtil::GetValueFrom(LangDoc(), id, Settings().defaultLanguage);
}

bool LangManager::LoadLangFile() {
  if (langFile.name.empty()) return false;
  Service<Shared>().langDoc = LangDocumentUtil::LoadFile(langFile);
  return true;
}

const XmlDocument& LangManager::LangDoc() {
  // A text can be asked for before `OnEnable` has loaded the document, for example by a listener
  // to the change that it raises first. If there is no file name and nothing was loaded earlier,
  // `value` throws.
  if (!Service<Shared>().langDoc) LoadLangFile();
  return Service<Shared>().langDoc.value();
}

void LangManager::OnEnable() {
  if (Instance() && Instance().Get() != this) {
    Log::Warning("{0}: LangManager already loaded. Destroy object!", Object().name);
    Object().Destroy();
    return;
  }
  Service<Shared>().instance = this;
  if (Preferences::GetInt(LANGUAGE_PREF, -1) == -1) ChangeLanguage(Settings().defaultLanguage);
  LoadLangFile();
}

void LangManager::OnDisable() {
  // A rejected duplicate that gets here must not clear the registration of the manager that was
  // there first.
  if (Instance().Get() == this) Service<Shared>().instance = {};
}

}  // namespace Drumo::Locale

std::string Localized(std::string_view id) {
  return Drumo::Locale::LangManager::Instance()->Get(id).value_or("");
}

}  // namespace tarvik
