/*
 * Shows the current language in a drop-down and passes the player's choice to `langManager`, using
 * the place in the settings' list as the option's index both ways.
 */
#include "data/locale/language_drop_down.h"

#include "platform/ui/controls/drop_down.h"

namespace tarvik {

using Drumo::Locale::LangManager;

// A stored language that is not offered has index -1, which becomes the first option.
void LanguageDropDown::OnEnable() {
  dropDown = Object().Get<DropDown>();
  // Before listening, so that showing the language does not choose it.
  dropDown->SetValue(std::max(0, LangManager::Settings().IndexOf(LangManager::CurrentLanguage())));
  dropDown->onValueChanged.Add(this, &LanguageDropDown::OnChosen);
}

void LanguageDropDown::OnDisable() {
  if (dropDown) dropDown->onValueChanged.Remove(this, &LanguageDropDown::OnChosen);
}

void LanguageDropDown::OnChosen(int index) {
  if (langManager) langManager->ChangeLanguage(LangManager::Settings().languages.at(index));
}

}  // namespace tarvik
