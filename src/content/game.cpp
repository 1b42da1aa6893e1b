#include "content/game.h"

#include "content/art/catalog_art.h"
#include "content/levels/garage.h"
#include "content/levels/level.h"
#include "content/screens/preloader.h"
#include "content/sound/sounds.h"
#include "content/templates/animal_templates.h"
#include "content/templates/garage_templates.h"
#include "content/templates/gun_templates.h"
#include "content/templates/network_player_template.h"
#include "content/templates/vehicle_templates.h"
#include "data/catalogs/load_catalogs.h"
#include "hunt/layers.h"
#include "online/pick_ups/pick_up_settings.h"
#include "online/room/online_settings.h"
#include "platform/scene/scenes.h"
#include "platform/vehicle/vehicle_settings.h"
#include "progression/ads/ads_settings_v2.h"
#include "progression/bonus/daily_bonus_settings.h"
#include "progression/games_services/games_settings.h"
#include "progression/quests/quests.h"

namespace tarvik {
namespace {

void RegisterResources() {
  Sounds::Register();
  RegisterCatalogArt();
  RegisterAnimalTemplates();
  RegisterGunTemplates();
  RegisterVehicleTemplates();
  RegisterGarageTemplates();
  RegisterNetworkPlayerTemplate();
}

/// The game opens on the first scene. The preloader is found by being the last.
void RegisterScenes() {
  Scenes::Add({"Garage", BuildGarage});
  RegisterLevels();
  Scenes::Add({"Preloader", BuildPreloader});
}

}  // namespace

void RegisterGame() {
  // Read now, so that a bad file stops the game at its start rather than in a hunt.
  LoadCatalogs();
  Quests::Instance();
  DailyBonusSettings::Instance();
  Drumo::AdsSettingsV2::Instance();
  GamesSettings::Instance();
  OnlineSettings::Instance();
  PickUpSettings::Instance();
  VehicleSettings::Instance();
  Layer::SetPhysicsRules();
  RegisterResources();
  RegisterScenes();
}

}  // namespace tarvik
