/*
 * Fills a greeting with the games service's player name, or with the default name when that is
 * empty.
 */
#include "progression/games_services/play_games_greetings_text.h"

#include "data/locale/lang_manager.h"
#include "platform/core/format.h"
#include "platform/core/service.h"
#include "platform/services/games_service.h"
#include "platform/ui/text.h"

namespace tarvik {

void PlayGamesGreetingsText::OnEnable() {
  const auto resolve = [this](const std::string& text) {
    return localized ? Localized(text) : text;
  };
  const std::string name = Service<GamesService>().PlayerName();
  Text& text = Object().Get<Text>();
  // Turned off so that a name containing markup tags is shown as it is written.
  text.markup = false;
  text.SetText(Format(resolve(textFormat), name.empty() ? resolve(defaultName) : name));
}

}  // namespace tarvik
