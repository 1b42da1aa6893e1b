/*
 * Decides which menu badges show by comparing the current length of each catalog with the length
 * stored in the preferences. `Topics` builds the table of key, badge and count afresh for each
 * pass, and both the drawing and the marking as seen work from it.
 */
#include "progression/badges/update_ui.h"

#include "data/catalogs/cars_settings.h"
#include "data/catalogs/character_settings.h"
#include "data/catalogs/hunting_guns_settings.h"
#include "platform/storage/preferences.h"
#include "progression/quests/quests.h"

namespace tarvik {

std::vector<UpdateUI::Topic> UpdateUI::Topics() const {
  const CarsSettings& vehicles = CarsSettings::Instance();
  const Quests& quests = Quests::Instance();
  // `Running()` may be null when no quest is under way, so it is tested before its reward is asked
  // about.
  const bool rewardWaits = quests.Running() && quests.Running()->RewardWaits();
  return {
      {GUNS_COUNT, gunsUpdateImage, std::ssize(HuntingGunsSettings::Instance().guns)},
      {CARS_COUNT, carsUpdateImage, std::ssize(vehicles.cars)},
      {QUESTS_COUNT, questUpdateImage, std::ssize(quests.quests), rewardWaits},
      {LEVELS_COUNT, levelsUpdateImage, levelsCount},
      {TRAILERS_COUNT, trailersUpdateImage, std::ssize(vehicles.trailers)},
      {CHARACTERS_COUNT, charactersCountImage,
       std::ssize(CharacterSettings::Instance().characters)},
      {CUSTOMIZATION, customizationImage, 1},
  };
}

void UpdateUI::UpdateGUI() {
  for (const Topic& topic : Topics()) {
    if (!topic.badge) continue;
    // Any difference counts, so a catalog that shrinks from 6 to 5 shows its badge as well. With
    // nothing stored the 0 makes a filled catalog new, and the constant 1 of the customization
    // topic shows until its first viewing.
    topic.badge->SetActive(topic.urgent || Preferences::GetInt(topic.key, 0) != topic.count);
  }
}

void UpdateUI::View(std::string_view key) {
  for (const Topic& topic : Topics()) {
    if (topic.key == key) Preferences::SetInt(key, static_cast<int>(topic.count));
  }
  UpdateGUI();
}

}  // namespace tarvik
