/*
 * Asks for each settings object once, ignoring what comes back, then parses the default language
 * document and drops the copy, so the calls matter only for the errors that they raise.
 */
#include "data/catalogs/load_catalogs.h"

#include "data/catalogs/cars_settings.h"
#include "data/catalogs/character_settings.h"
#include "data/catalogs/hunting_guns_settings.h"
#include "data/locale/lang_manager.h"
#include "data/presentation/colorable_graphic_settings.h"

namespace tarvik {

void LoadCatalogs() {
  using namespace Drumo::Locale;
  CarsSettings::Instance();
  HuntingGunsSettings::Instance();
  CharacterSettings::Instance();
  ColorableGraphicSettings::Instance();
  LocalizationSettings::GetSettings();
  LangDocumentUtil::LoadFile(TextAsset{std::string(LangManager::DEFAULT_LANG_FILE_NAME)});
}

}  // namespace tarvik
