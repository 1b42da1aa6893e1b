/*
 * Turns each killed animal into requests to the games service, by way of the animal's group in the
 * settings. A kill is dropped when there is no `PlayGamesInstance` or the animal has no group.
 */
#include "progression/games_services/play_games_achievements.h"

#include "hunt/events/global_events.h"
#include "hunt/wildlife/animal.h"
#include "progression/games_services/games_settings.h"
#include "progression/games_services/play_games_instance.h"

namespace tarvik {

void PlayGamesAchievements::OnEnable() {
  GlobalEvents::onAnimalKilled.Add(this, &PlayGamesAchievements::OnAnimalKilled);
}
void PlayGamesAchievements::OnDisable() { GlobalEvents::onAnimalKilled.RemoveAll(this); }

void PlayGamesAchievements::OnAnimalKilled(Animal& animal) {
  const auto games = PlayGamesInstance::Instance();
  if (!games) return;
  const auto* group = GamesSettings::Instance().GroupOf(animal.animalType);
  if (!group) return;
  // One kill adds a step to all tiers of the group, and the first-kill unlock is sent again at
  // later kills, since nothing is remembered here.
  for (const auto& achievement : group->counted) games->IncrementAchievement(achievement.id, 1);
  games->UnlockAchievement(group->firstKill);
}

}  // namespace tarvik
