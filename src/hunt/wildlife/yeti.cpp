/*
 * Rolls for the yeti's appearance whenever this is enabled, places him at a random lair, and
 * records his capture in the preferences. The saved flag is read afresh each time, so it outlasts
 * the session and rules out later appearances.
 */
#include "hunt/wildlife/yeti.h"

#include "hunt/events/global_events.h"
#include "hunt/utility/utilities.h"
#include "hunt/wildlife/animal.h"
#include "hunt/wildlife/animal_spawner.h"
#include "hunt/wildlife/animal_zones.h"
#include "platform/storage/preferences.h"
#include "progression/games_services/games_settings.h"
#include "progression/games_services/play_games_instance.h"

namespace tarvik {

bool Yeti::Killed() const { return Preferences::GetInt(prefsTag) == 1; }

void Yeti::SetKilled(bool value) { Preferences::SetInt(prefsTag, value); }

void Yeti::OnEnable() {
  GlobalEvents::onAnimalPickedUp.Add(this, &Yeti::OnAnimalPickedUp);
  SceneObject& yeti = yetiAnimal->Object();
  // With the default chance of 0.0001 he is hardly ever seen. spawnAlways overrides the roll, but
  // not an earlier capture.
  yeti.SetActive(!Killed() && (Random().Float() <= spawnChance || spawnAlways));
  if (Killed()) return;
  const Ref<SceneObject> lair =
      ListExtensions::GetRandomElement(Object().GetInChildren<SpawnPoints>()->spawnPoints);
  yeti.SetPosition(lair->Position());
  // Centred on the lair rather than on him, so his range doesn't move along as he walks.
  if (range) range->center = lair;
}

void Yeti::OnDisable() { GlobalEvents::onAnimalPickedUp.RemoveAll(this); }

void Yeti::OnAnimalPickedUp(Animal& animal) {
  // Compared by identity, so another animal of the same kind doesn't count. It is the pick-up that
  // sets the flag; shooting him is not enough.
  if (&animal != yetiAnimal.Get() || Killed()) return;
  SetKilled(true);
  if (const auto games = PlayGamesInstance::Instance())
    games->UnlockAchievement(GamesSettings::Instance().yetiAchievement);
}

}  // namespace tarvik
