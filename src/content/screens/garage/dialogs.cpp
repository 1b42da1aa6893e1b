/*
 * Adds the settings and quit dialogs to the garage menu, each opened by a button in the corner.
 * The dialogs go in the overlay, and showing or hiding them is left to their GUIGroup.
 */
#include "content/screens/garage/garage_pages.h"
#include "content/sound/background_music.h"
#include "data/app/back_button.h"
#include "data/locale/lang_manager.h"
#include "data/locale/language_drop_down.h"
#include "progression/garage/garage_controller.h"

namespace tarvik {
namespace {

using Drumo::Locale::LangManager;

/// Each in its own language, so that a player finds it whichever is set.
std::vector<std::string> LanguageNames(LangManager& manager) {
  std::vector<std::string> names;
  for (Language language : LangManager::Settings().languages) {
    // A language without a name gives an empty entry instead of being skipped, so the positions in
    // this list still match those in the settings.
    names.push_back(manager.Get("language_name", language).value_or(""));
  }
  return names;
}

}  // namespace

void AddSettings(const GarageMenu& menu) {
  const Window dialog = Dialog(menu.overlay, "SettingsDialog", "garage_settings");
  IconButton(menu.corner, "Settings", Icon::Gear, Look::Plain)
      ->onClick.Add(*dialog.group, &GUIGroup::Show);

  // The chooser is filled here, but the drop-down needs the manager as well to act on a choice.
  LangManager& manager = Find<LangManager>();
  Chooser(SettingRow(dialog.body, "LanguageRow", "garage_language"), "Language",
          LanguageNames(manager))
      .Add<LanguageDropDown>()
      .langManager = manager;
  ControlMusic(Switch(dialog.body, "Music", "garage_music"));
}

void AddQuit(const GarageMenu& menu) {
  const Window dialog = Dialog(menu.overlay, "QuitDialog", "garage_quit_title", 560);
  const auto entry = IconButton(menu.corner, "Quit", Icon::Power, Look::Plain);
  entry->onClick.Add(*dialog.group, &GUIGroup::Show);
  entry.Add<BackButton>();

  const auto answers = Row(dialog.body, "Answers");
  // Staying only hides the dialog. The other answer is the one way from here to ExitGame().
  TextButton(answers, "Stay", "garage_stay").Grow()->onClick.Add(*dialog.group, &GUIGroup::Hide);
  TextButton(answers, "Leave", "garage_quit", Look::Danger, Icon::Power)
      .Grow()
      ->onClick.Add(menu.garage, &GarageController::ExitGame);
}

}  // namespace tarvik
