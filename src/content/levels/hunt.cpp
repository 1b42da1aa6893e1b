#include "content/levels/hunt.h"

#include "content/art/scenery/camp_models.h"
#include "content/levels/garage.h"
#include "content/levels/guided_hunt.h"
#include "content/levels/level.h"
#include "content/levels/online_hunt.h"
#include "content/screens/hunt/hunt_screen.h"
#include "content/screens/hunt/maps.h"
#include "content/screens/progress/progress_screens.h"
#include "content/screens/services/services.h"
#include "content/sound/background_music.h"
#include "content/templates/map_markers.h"
#include "content/templates/player_template.h"
#include "data/catalogs/cars_settings.h"
#include "data/locale/lang_manager.h"
#include "data/save/game_data.h"
#include "data/save/player_info.h"
#include "data/scenes/scene_loader.h"
#include "data/sound/build_audio_listener.h"
#include "hunt/cameras/camera_target.h"
#include "hunt/environment/water.h"
#include "hunt/events/global_events.h"
#include "hunt/game_controller.h"
#include "hunt/hud/game_ui_holder.h"
#include "hunt/layers.h"
#include "hunt/player/player_controller.h"
#include "hunt/statistics/user_statistics.h"
#include "hunt/utility/trigger_events.h"
#include "platform/physics/collider.h"
#include "platform/physics/terrain.h"
#include "platform/vehicle/chase_camera.h"
#include "progression/analytics/analytics_senders.h"
#include "progression/games_services/play_games_achievements.h"
#include "vehicles/car/car_spawn_point.h"
#include "vehicles/haulage/car_trunk.h"

namespace tarvik {
namespace {

void AddRules() {
  // Ahead of the land, whose signs and markers already ask for texts as they wake.
  SceneObject& language = SceneObject::Create("Language");
  language.Add<Drumo::Locale::LangManager>();
  language.SetSiblingIndex(0);

  SceneObject::Create("Hub").Add<GlobalEvents>();
  SceneObject::Create("Statistics").Add<UserStatistics>();
  SceneObject::Create("Analytics").Add<OmbrelAnalyticsManager>();
  SceneObject::Create("Achievements").Add<PlayGamesAchievements>();
  SceneObject::Create("Trunk").Add<CarTrunkController>();
  SceneObject::Create("Volume").Add<BuildAudioListener>();
  AddPurse();
}

ChaseCamera& AddCarCamera() {
  SceneObject& object = SceneObject::Create("CarCamera").SetActive(false);
  AddWorldCamera(object);
  return object.Add<ChaseCamera>();
}

/// Only the listed levels are charted.
void AddMaps(const HuntSite& site, const HuntScreen& screen) {
  const auto level = std::ranges::find(Level::All(), site.scene, &Level::scene);
  if (level == Level::All().end()) return;
  BuildMaps(screen, *level);
  MapMarkers::MarkCamp(SceneObject::Create("CampMarker").SetPosition(site.start.player.position));
}

/// A ring on the ground shows where the unload place is.
void MarkUnloadRing(const HuntSite& site) {
  SceneObject& ring = SceneObject::Create("UnloadRing").SetPosition(site.unloadPlace);
  const Ref<Terrain> terrain = Terrain::Active();
  CampModels::UnloadRing(ring.SetLayer(Layer::Scenery), site.unloadRadius, [&](Vec2 place) {
    const Vec3 point = site.unloadPlace + Vec3(place.x, 0, place.y);
    return terrain ? terrain->HeightAt(point) - site.unloadPlace.y : 0;
  });
}

/// The button is offered to a player who is there, walking or driving, with something to unload.
/// A car is there as soon as any part of it or of its trailer is within the ring on the ground.
void AddUnloadPlace(const HuntSite& site, GameController& game, Button& button) {
  constexpr float kAbove = 2;           // metres over the ground, of its marker
  constexpr float kFrom = -1, kTo = 5;  // and of the upright side of its area
  SceneObject& place = SceneObject::Create("UnloadPlace")
                           .SetPosition(site.unloadPlace + kUp * kAbove)
                           .SetLayer(Layer::Zone);
  // Upright, so that the ring is its floor plan, from under the ground to over a truck's roof.
  const float radius = site.unloadRadius;
  place.Add<CapsuleCollider>(radius, kTo - kFrom + 2 * radius, kUp * ((kFrom + kTo) / 2 - kAbove))
      .SetTrigger();
  MarkUnloadRing(site);
  CarTrunkController& trunk = Find<CarTrunkController>();
  trunk.onTrunkHasLoot.Add(place.Add<UnloadPlace>(), &UnloadPlace::SetHighlited);
  CameraTarget& marker = place.Add<CameraTarget>();
  marker.title = "marker_unload";
  marker.SetEnabled(false);
  MapMarkers::MarkUnloadPlace(place);

  const auto withdraw = [](Button& self) { self.Object().SetActive(false); };
  for (const bool byCar : {false, true}) {
    TriggerEvents& visits = place.Add<TriggerEvents>();
    visits.mask = {byCar ? Layer::Car : Layer::Player};
    visits.stay.Add(button, [&game, &trunk, byCar](Button& self) {
      if (game.IsPlayerInCar() == byCar) self.Object().SetActive(trunk.TotalWeight > 0);
    });
    visits.exit.Add(button, withdraw);
  }
  GlobalEvents::onPlayerInCar.Add(button, withdraw);
}

void AddWaysOut(SceneObject& column, GameUIHolder& holder, Look restart) {
  TextButton(column, "Restart", "hunt_restart", restart, Icon::Refresh)
      ->onClick.Add(holder, &GameUIHolder::OnRestartButtonPressed);
  TextButton(column, "ToGarage", "hunt_to_garage", Look::Plain, Icon::Home)->onClick.Add([] {
    Drumo::SceneLoader::LoadScene(kGarageScene, true, true);
  });
}

void AddLoneHunter(const HuntSite& site, GameController& game, const HuntScreen& screen) {
  SceneObject& hunter = SceneObject::Create("Player").SetWorldPose(site.start.player);
  hunter.Move(kUp * 0.1f);
  PlayerController& player = BuildPlayer(hunter).controller;
  game.onPlayerDead.Add(player, &PlayerController::OnPlayerDead);
  screen.holder->FollowOnMaps(player);
  // The HUD and the controller take him as he is once he has woken.
  hunter.SetSiblingIndex(game.Object().SiblingIndex());

  SceneObject& parking =
      SceneObject::Create("CarSpawn")
          .SetWorldPose({site.start.car + kUp * 0.15f, site.start.player.rotation});
  CarSpawnPoint& point = parking.Add<CarSpawnPoint>();
  point.defaultCarId = point.carId = CarsSettings::Instance().cars.front().id;
  // A save that names a car we do not have must not leave him on foot for good.
  point.spawnCustomCar =
      PlayerInfo::CurrentCar() && !CarsSettings::Instance().FindById(PlayerInfo::CurrentCar());

  AddWaysOut(screen.pauseActions, screen.holder, Look::Plain);
  AddWaysOut(screen.deathBody, screen.holder, Look::Primary);
}

}  // namespace

void BuildHunt(const HuntSite& site) {
  AddRules();
  AddAppServices();
  AddMusic({Sounds::kMusicHunt});
  GameController& game = SceneObject::Create("Game").Add<GameController>();
  game.enableFlashLights = true;
  ChaseCamera& carCamera = AddCarCamera();
  const HuntScreen screen = BuildHuntScreen(game, carCamera, site);
  AddMaps(site, screen);
  AddQuestDisplay(screen);
  AddUnloadPlace(site, game, screen.unloadButton);
  if (site.drowning) site.drowning->onDrowned.Add(game, &GameController::PlayerDead);

  if (GameData::IsOnline()) {
    BuildOnlineHunt(site, game, carCamera, screen);
  } else {
    AddLoneHunter(site, game, screen);
    if (site.lesson) AddGuidedHunt(site, game, screen);
  }
}

}  // namespace tarvik
