/*
 * Runs the guided hunt inside a normal level and undoes its changes afterwards. Load() leaves a
 * flag in the scene transaction, and OnStart() of the loaded scene takes it and starts the lesson.
 * StartTutorial() swaps the level's objects, puts the player's traps aside in the preferences and
 * stops quests, achievements and ads; CompleteTutorial() returns the traps, pays the reward and
 * loads the next scene. ReturnTraps() also runs when a level or the garage opens, which covers a
 * hunt that was left half way.
 */
#include "progression/tutorials/in_game_tutorial.h"

#include "data/save/player_info.h"
#include "data/save/player_money.h"
#include "data/scenes/scene_loader.h"
#include "hunt/cameras/camera_target.h"
#include "hunt/events/global_events.h"
#include "hunt/game_controller.h"
#include "hunt/hud/fps_canvas.h"
#include "hunt/player/player_controller.h"
#include "hunt/traps/trap.h"
#include "hunt/weapons/gun_handdle.h"
#include "hunt/weapons/gun_v2.h"
#include "platform/core/log.h"
#include "platform/scene/scenes.h"
#include "platform/services/analytics.h"
#include "platform/storage/preferences.h"
#include "progression/ads/ads_shower.h"
#include "progression/analytics/analytics_event.h"
#include "progression/games_services/games_settings.h"
#include "progression/games_services/play_games_achievements.h"
#include "progression/games_services/play_games_instance.h"
#include "progression/quests/quest_controller.h"

namespace tarvik {
namespace {

constexpr std::string_view kTrapsPutAside = "tutorial_traps_put_aside";
// Any negative count means that nothing is put aside, so a stored 0 is still returned as 0 traps.
constexpr int kNone = -1;

}  // namespace

void InGameTutorial::ReturnTraps() {
  const int trapsCount = Preferences::GetInt(kTrapsPutAside, kNone);
  if (trapsCount < 0) return;
  PlayerInfo::SetTrapsCount(trapsCount);
  // Clearing the entry makes a second call do nothing, so it cannot overwrite a count that has
  // changed since.
  Preferences::SetInt(kTrapsPutAside, kNone);
}

void InGameTutorial::OnCreate() {
  TutorialBehaviour::OnCreate();
  gameController = Find<GameController>();
  questUIController = Find<QuestController>();
  achievements = Find<PlayGamesAchievements>();
  ShowTutorialObjects(false);
  // Has to come before the next StartTutorial(), which stores the current count. After a
  // broken-off hunt that would be the lent 1, and the player's own number would be lost.
  ReturnTraps();
}

void InGameTutorial::OnStart() {
  SceneTransaction& values = SceneTransaction::Instance();
  // Does not call the base method, so NeedToStart() is not asked and a viewed lesson can be played
  // again through Load().
  if (!runOnStart || !values.Get(TUTORIAL_TRANSACTION, false)) return;
  // Removed before the start, or a later ordinary load of a hunt would open with the lesson too.
  values.Remove(TUTORIAL_TRANSACTION);
  StartTutorial();
}

void InGameTutorial::StartIfNeed() {
  if (NeedToStart() && !IsActive) StartTutorial();
}

void InGameTutorial::ShowTutorialObjects(bool shown) {
  mainObjects->SetActive(!shown);
  tutorialObjects->SetActive(shown);
}

void InGameTutorial::CountProgress(bool counted) {
  if (questUIController) questUIController->Object().SetActive(counted);
  if (achievements) achievements->SetEnabled(counted);
}

void InGameTutorial::StartTutorial() {
  ShowTutorialObjects(true);
  TutorialBehaviour::StartTutorial();
  Analytics::Send(AnalyticsEvent::START_GAME_TUTORIAL);
  GlobalEvents::onTrapActivated.Add(this, &InGameTutorial::OnTrapActivated);
  if (const auto adsShower = Drumo::AdsShower::Instance()) adsShower->SetEnabled(false);
  if (const auto gun = gameController->PlayerController->Handdle->CurrentGun)
    gun->infinityPack = true;
  // Stored before the count is overwritten: with 7 traps the preferences keep 7 while the player
  // holds 1, and ReturnTraps() sets 7 again.
  Preferences::SetInt(kTrapsPutAside, PlayerInfo::TrapsCount());
  PlayerInfo::SetTrapsCount(1);
  gameController->fpsCanvas->UpdateTrapsUI();
  CountProgress(false);
}

void InGameTutorial::OnTrapActivated(Trap& trap, AttackEntity&) {
  const Ref<TrapCameraTarget> marker = trap.Object().Get<TrapCameraTarget>();
  Log::Info("Trap activated {0} - target {1}", trap.Object().name, marker ? marker->title : "");
  if (IsActive && marker) marker->DestroyComponent();
}

void InGameTutorial::CompleteTutorial() {
  TutorialBehaviour::CompleteTutorial();
  if (const auto games = PlayGamesInstance::Instance())
    games->UnlockAchievement(GamesSettings::Instance().tutorialAchievement);
  Analytics::Send(AnalyticsEvent::FINISH_GAME_TUTORIAL);
  ReturnTraps();
  if (const auto money = Find<PlayerMoney>()) money->AddMoney(moneyReward);
  CountProgress(true);
  GlobalEvents::onTrapActivated.RemoveAll(this);
  Drumo::SceneLoader::LoadScene(loadSceneOnComplete, true, true);
}

void InGameTutorial::Restart() { Load(Scenes::ActiveIndex()); }

void InGameTutorial::Load(int scene) {
  SceneTransaction::Instance().Put(TUTORIAL_TRANSACTION, true);
  Drumo::SceneLoader::LoadScene(scene, true, true);
}

void InGameTutorialController::OnEnable() {
  InGameTutorial::ReturnTraps();
  // Raises true while the stored flag is 0. For the offer to end, `prefsTag` must be the same key
  // as the tutorial's own, which completion sets to 1.
  onTutorialObjectActive.Raise(Preferences::GetInt(prefsTag) == 0);
}

void InGameTutorialController::StartTutorial() { InGameTutorial::Load(tutorialScene); }

}  // namespace tarvik
