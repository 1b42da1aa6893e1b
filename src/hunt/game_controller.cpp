/*
 * Runs the hunt for the local player: it answers the events of GlobalEvents and the calls of the
 * controls by changing his health, money, car and HUD. Offline, OnEnable finds the player, his
 * traps and the car's spawn point in the scene. Online, the player arrives through OnLocalspawn
 * and the car through EnterCar, so methods that touch either check for it first. Damage goes
 * through GlobalEvents_onPlayerHit to PlayerDead, which settles the player's state before it tells
 * anyone.
 */
#include "hunt/game_controller.h"

#include "data/app/back_button.h"
#include "data/save/game_data.h"
#include "data/save/player_info.h"
#include "data/save/player_money.h"
#include "hunt/events/event_manager.h"
#include "hunt/events/global_events.h"
#include "hunt/hud/fps_canvas.h"
#include "hunt/hud/game_ui_holder.h"
#include "hunt/player/flashlight.h"
#include "hunt/player/player_controller.h"
#include "hunt/traps/trap_placer.h"
#include "hunt/weapons/gun_handdle.h"
#include "hunt/wildlife/animal.h"
#include "online/room/zq_online_controller.h"
#include "platform/core/format.h"
#include "platform/render/texture.h"
#include "platform/services/analytics.h"
#include "platform/ui/controls/slider.h"
#include "platform/vehicle/car_controller.h"
#include "platform/vehicle/vehicle_settings.h"
#include "progression/ads/ads_shower.h"
#include "progression/analytics/analytics_event.h"
#include "vehicles/car/car_spawn_point.h"
#include "vehicles/car/kova_enter_exit_car.h"
#include "vehicles/car/vehicle_manager.h"
#include "vehicles/haulage/car_trunk.h"
#include "vehicles/seats/zq_player_car.h"
#include "vehicles/ui/car_canvas.h"

namespace tarvik {
namespace {

// The nickname goes in first, so a format names the player {0} and its own values from {1} on.
void TellRoom(std::string_view format, const auto&... arguments) {
  EventManager::OnLogMessage(
      {Format(format, Net().LocalPlayer()->nickname, arguments...), kYellow, false});
}

}  // namespace

void GameController::OnEnable() {
  trunkController = Find<CarTrunkController>();
  money = Find<PlayerMoney>();
  unloadPlace = Find<UnloadPlace>();
  uiHolder = Find<GameUIHolder>();
  if (!GameData::IsOnline()) {
    carSpawn = Find<CarSpawnPoint>();
    PlayerController = Find<tarvik::PlayerController>();
    trapPlacer = Find<TrapPlacer>();
    if (PlayerController)
      playerFlashLight = PlayerController->Object().GetInChildren<Light>(Inactive::Include);
  }
  VehicleSettings::Instance().inputMode = VehicleSettings::InputMode::Touch;
  Subscribe();
  ShowDamage(false);
  fpsCanvas->UpdateTrapsUI();
  BackButton::SetIsActive(true);
  ReportEquipment();
}

// The events are static and outlive this object, so whatever is added here must also be removed in
// OnDisable.
void GameController::Subscribe() {
  GlobalEvents::onAnimalPickedUp.Add(this, &GameController::GlobalEvents_onAnimalPickedUp);
  GlobalEvents::onPlayerHit.Add(this, &GameController::GlobalEvents_onPlayerHit);
  GlobalEvents::onPlayerInCar.Add(this, &GameController::OnPlayerInCar);
  GlobalEvents::onPlayerUnloadTrunk.Add(this, &GameController::GlobalEvents_onPlayerUnloadTrunk);
  GlobalEvents::onTrailerSpawned.Add(this, &GameController::ShowTonnage);
}

void GameController::OnDisable() {
  GlobalEvents::onAnimalPickedUp.RemoveAll(this);
  GlobalEvents::onPlayerHit.RemoveAll(this);
  GlobalEvents::onPlayerInCar.RemoveAll(this);
  GlobalEvents::onPlayerUnloadTrunk.RemoveAll(this);
  GlobalEvents::onTrailerSpawned.RemoveAll(this);
}

void GameController::ReportEquipment() {
  const HuntingGunsSettings::GunState& gun = GunHanddle::ChosenGun();
  // The texture as the catalog names it: the one that is drawn has a name of the art's making.
  const std::string& texture = gun.CurrentSkin().texture.path;
  // Keeps what follows the last slash: "guns/rifle/forest" gives "forest". Without a slash rfind
  // returns npos, which plus 1 wraps to 0 and keeps the whole path.
  const std::string skin =
      gun.CurrentSkinIndex() == 0 ? "none" : texture.substr(texture.rfind('/') + 1);
  Analytics::Send(AnalyticsEvent::USE_CAR, {{"car", PlayerInfo::CurrentCar().value_or("")}});
  Analytics::Send(AnalyticsEvent::USE_GUN, {{"gun", gun.id}});
  Analytics::Send(AnalyticsEvent::USE_TRAILER,
                  {{"trailer", PlayerInfo::CurrentTrailer().value_or("")}});
  Analytics::Send(AnalyticsEvent::USE_SKIN, {{"skin", Format("{0} : {1}", gun.id, skin)}});
}

void GameController::OnStart() {
  if (carSpawn && carSpawn->Car) SetCurrentCar(carSpawn->Car->Object().Get<VehicleManager>()->Car);
}

void GameController::OnFrame() {
  if (playerFlashLight) FadeFlashlight(playerFlashLight, PlayerFlashLightEnabled);
}

// The capacity belongs to the car, so the slider's range has to follow each change of car.
void GameController::SetCurrentCar(Ref<Car> car) {
  currentCar = car;
  ShowTonnage();
}

// Without a car the capacity is 0, and an animal of any weight is refused.
int GameController::Tonnage() const { return currentCar ? currentCar->trunk->Tonnage() : 0; }

void GameController::ShowTonnage() { uiHolder->tonnageSlider->SetMaxValue(Tonnage()); }

void GameController::ShowDamage(bool shown) {
  // Off first, so that an overlay that is fading out starts afresh.
  for (SceneObject& overlay : {uiHolder->damageImage, uiHolder->damageUI})
    overlay.SetActive(false).SetActive(shown);
}

// Having a car near is not enough, since EnterCar starts from carNear while he is still on foot.
// He is inside once his object hangs under the car's.
bool GameController::IsPlayerInCar() const {
  return PlayerController && PlayerController->carNear &&
         PlayerController->Object().IsUnder(PlayerController->carNear->Object());
}

// Uses at most one object per call, the first in the list that is alive, active and not too heavy.
void GameController::InteractWithFocusedObjects() {
  // A hub that has been switched off is no longer the scene's, and its list is stale.
  const Ref<GlobalEvents> hub = GlobalEvents::Instance();
  if (!hub) return;
  // Walks a copy, because Interact and the event's handlers may change the hub's list.
  for (const Ref<InteractiveObject>& entry : std::vector(hub->focusedObjects)) {
    if (!entry || !entry->Object().IsActive()) continue;
    if (const Ref<Animal> animal = entry.As<Animal>()) {
      // With a capacity of 300 and 250 loaded, an animal of 60 is refused and one of 50 just fits.
      // A refusal moves on to the next entry, so a heavy animal does not block what lies behind
      // it.
      if (Tonnage() < trunkController->TotalWeight + animal->weight) {
        uiHolder->HighlightTonnageGUI();
        unloadPlace->SetHighlited(true);
        continue;
      }
      // Must come before Interact, as listeners expect the animal to be still in the world.
      GlobalEvents::OnAnimalPickedUp(animal);
    }
    entry->Interact();
    std::erase(hub->focusedObjects, entry);
    return;
  }
}

void GameController::EnterCar() {
  if (!PlayerController || PlayerController->IsDead) return;
  const Ref<Kova_EnterExitCar> door = PlayerController->carNear;
  if (!door || !door->IsOpened || !door->Object().IsActive()) return;
  PlayerController->Handdle->Lower();
  door->Enter(PlayerController);
  SetHeadlights(enableFlashLights);
  GlobalEvents::OnPlayerInCar(true);
  // Online no spawn point has supplied a car, so the one he enters sets the capacity.
  if (GameData::IsOnline()) SetCurrentCar(door->Manager->Car);
}

void GameController::ExitCar() {
  if (!PlayerController) return;
  if (GameData::IsOnline()) {
    const zq_PlayerCar& seat = PlayerController->Object().Get<zq_PlayerCar>();
    if (seat.Vehicle) seat.Vehicle->Car.enterExit->Exit();
  } else if (PlayerController->carNear) {
    PlayerController->carNear->Exit();
    SetHeadlights(false);
  }
  // Raised even if no car was left, which brings the HUD on foot back in any case.
  GlobalEvents::OnPlayerInCar(false);
}

// Reaches only the spawn point's car, and does nothing where there is none.
void GameController::SetHeadlights(bool on) {
  if (carSpawn && carSpawn->Car) carSpawn->Car->lowBeams = on;
}

void GameController::OpenCloseCar() {
  if (PlayerController && PlayerController->carNear)
    PlayerController->carNear->OpenCloseCar(PlayerController);
}

void GameController::OnPlayerInCar(bool inCar) {
  fpsCanvas->Object().SetActive(!inCar);
  carCanvas->Object().SetActive(inCar);
}

// Hides both canvases, unlike OnPlayerInCar, which shows one of them; the next call of that brings
// the controls back.
void GameController::HideControls() {
  if (PlayerController) PlayerController->Handdle->Lower();
  fpsCanvas->Object().SetActive(false);
  carCanvas->Object().SetActive(false);
}

void GameController::SpawnTrap() {
  if (PlayerInfo::TrapsCount() <= 0 || !trapPlacer) return;
  // The trap is paid for in the callback, so a placement that fails costs nothing. The callback
  // holds the HUD itself and does not touch this controller.
  trapPlacer->Place([hud = fpsCanvas](bool placed) {
    if (!placed) return;
    PlayerInfo::SetTrapsCount(PlayerInfo::TrapsCount() - 1);
    hud->UpdateTrapsUI();
  });
}

void GameController::UnloadTrunk() {
  trunkController->Unload();
  // Clears the highlight that a refused animal switched on.
  unloadPlace->SetHighlited(false);
}

// The money is added here, on the event, and not in UnloadTrunk.
void GameController::GlobalEvents_onPlayerUnloadTrunk(int unloadedCost) {
  money->AddMoney(unloadedCost);
  if (GameData::IsOnline()) TellRoom(GetRewardFormat, unloadedCost);
}

void GameController::GlobalEvents_onAnimalPickedUp(Animal& animal) {
  if (GameData::IsOnline()) {
    TellRoom(GetAnimalFormat, NameOf(animal.animalType), animal.reward.rewardMoney);
  } else if (const auto adverts = Drumo::AdsShower::Instance()) {
    adverts->ShowAd();
  }
}

void GameController::GlobalEvents_onPlayerHit(Ref<Animal> /*animal*/, int damage) {
  if (!PlayerController) return;
  ShowDamage(true);
  // May go below 0. A hit on a dead player still lowers it, but PlayerDead then returns at once.
  PlayerController->health -= damage;
  if (PlayerController->health <= 0) PlayerDead();
}

// The exchange marks him dead and yields the old value in one step, so a second call, even from a
// handler further down, stops here.
void GameController::PlayerDead() {
  // Water and wrecks kill too, and nobody dies twice.
  if (!PlayerController || std::exchange(PlayerController->IsDead, true)) return;
  if (!GameData::IsOnline() && IsPlayerInCar()) ExitCar();
  // His health bar runs out under the HUD on foot, which keeps the dead from acting.
  OnPlayerInCar(false);
  PlayerController->Handdle->Lower();
  // Deaths without a hit can leave health over: 40 becomes 0, while -5 after a hit stays.
  PlayerController->health = std::min(PlayerController->health, 0);
  onPlayerDead.Raise();
  EventManager::OnLocalPlayerDeath(false);
  // Makes SpawnTrap refuse until OnLocalspawn supplies the placer of a new body.
  trapPlacer = nullptr;
  if (GameData::IsOnline()) zq_OnlineController::Instance()->PlayerDead();
}

// Points the controller at the new body and its trap placer. The HUD is handed the player while it
// is off, and OnPlayerInCar then switches it on.
void GameController::OnLocalspawn(tarvik::PlayerController& player) {
  PlayerController = player;
  trapPlacer = player.Object().Get<TrapPlacer>();
  // Off first, so that the HUD sets itself up for the new body.
  fpsCanvas->Object().SetActive(false);
  fpsCanvas->OnLocalSpawn(player);
  OnPlayerInCar(false);
  ShowDamage(false);
}

void GameController::OnPlayerReward(int value) { money->AddMoney(value); }

}  // namespace tarvik
