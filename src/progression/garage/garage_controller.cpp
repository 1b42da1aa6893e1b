/*
 * Sets the garage scene up and keeps what is on show, held in carIndex, trailerState and
 * characterIndex, apart from the choice stored in PlayerInfo. Selecting changes the index and the
 * models, applying writes the choice, and buying goes through Purchase::Unlock and redraws a panel
 * when it succeeds. A car's model carries the spawner for its trailer, so changing the car also
 * rebuilds the trailer. OnStart has to run before the other operations, because it finds the
 * panels and creates the models they use.
 */
#include "progression/garage/garage_controller.h"

#include "data/catalogs/hunting_guns_settings.h"
#include "data/save/game_data.h"
#include "data/save/player_info.h"
#include "platform/core/application.h"
#include "platform/core/time.h"
#include "platform/net/network.h"
#include "progression/ads/ads_shower.h"
#include "progression/garage/character_choice_ui.h"
#include "progression/garage/garage_gui_controller.h"
#include "progression/garage/garage_player_animator.h"
#include "progression/garage/mouse_orbit_improved.h"
#include "progression/garage/purchase.h"
#include "vehicles/haulage/trailer_spawner.h"

namespace tarvik {
namespace {

const CarsSettings& Vehicles() { return CarsSettings::Instance(); }

// With three trailers, 0 to 2 give an entry of the catalog, while -1 and 3 give null.
const CarsSettings::TrailerState* TrailerAt(int index) {
  const auto& trailers = Vehicles().trailers;
  return index >= 0 && index < std::ssize(trailers) ? &trailers[index] : nullptr;
}

/// A new player, or one whose choice has left the catalog, gets the first entry.
void MakeFirstChoices() {
  // Both catalogs need at least one entry here. Trailers get no such default, since having none is
  // a valid choice.
  const HuntingGunsSettings& guns = HuntingGunsSettings::Instance();
  if (!guns.FindById(PlayerInfo::CurrentGun())) PlayerInfo::SetCurrentGun(guns.guns.at(0).id);
  if (!Vehicles().FindById(PlayerInfo::CurrentCar())) {
    PlayerInfo::SetCurrentCar(Vehicles().cars.at(0).id);
  }
}

}  // namespace

const CarsSettings::CarState& GarageController::CurrentCar() const {
  return Vehicles().cars.at(carIndex);
}

const CharacterSettings::CharacterState& GarageController::CurrentCharacter() const {
  return CharacterSettings::Instance().characters.at(characterIndex);
}

void GarageController::OnCreate() {
  GameData::Init();
  if (Net().IsConnected()) Net().Disconnect();
}

void GarageController::OnStart() {
  uiController = Find<GarageGuiController>();
  orbitCamera = Find<MouseOrbitImproved>();
  choiceUI = Find<CharacterChoiceUI>();

  // Each step leans on the one before: ResetCar shows nothing unless a valid car is stored, and it
  // needs that car's model in carsObjects.
  MakeFirstChoices();
  ParkCars();
  ResetCar();
  characterAnimator = Instantiate(characterTemplate, characterSpawn).Get<GaragePlayerAnimator>();
  SelectCurrentCharacter();

  // Clearing the flag limits the return to a single ad. Disabling the garage during the delay
  // cancels it, as OnDisable stops the routine.
  if (GameData::IsOnline()) {
    GameData::SetIsOnline(false);
    StartRoutine(ShowAdSoon());
  }
}

void GarageController::ParkCars() {
  for (const CarsSettings::CarState& car : Vehicles().cars) {
    SceneObject& model = Instantiate(car.garageTemplate.Load(), carsSpawn->WorldPose(), carsSpawn);
    carsObjects.push_back(model.SetActive(false));
  }
}

Routine GarageController::ShowAdSoon() {
  co_await Seconds(AdsDelay);
  if (const Ref<Drumo::AdsShower> ads = Drumo::AdsShower::Instance()) ads->ShowAd();
}

void GarageController::OnFrame() {
  constexpr float kEasing = 3;
  const float wanted = trailerState ? cameraDistanceWithTrailer : defaultCameraDistance;
  // Covers a share of the remaining distance: a 0.02 s frame gives 0.06, so 6 on the way to 10
  // becomes 6.24, and the steps shrink as it gets nearer.
  orbitCamera->distance = Lerp(orbitCamera->distance, wanted, Time::Delta() * kEasing);
}

void GarageController::OnCarSelected(int index) {
  // Cleared while trailerSpawner is still that of the old car; it is null the first time.
  if (trailerSpawner) trailerSpawner->ClearTrailer();
  carIndex = index;
  for (int i = 0; i < std::ssize(carsObjects); ++i) carsObjects[i]->SetActive(i == index);
  trailerSpawner = carsObjects.at(index)->GetInChildren<TrailerSpawner>();
  // Goes back to the stored trailer, so one that was merely being looked at is dropped with the
  // old car.
  trailerState = Vehicles().FindTrailerById(PlayerInfo::CurrentTrailer());
  if (trailerState) trailerSpawner->SpawnTrailer(false, trailerState->id);
}

void GarageController::ResetCar() {
  const CarsSettings::CarState* chosen = Vehicles().FindById(PlayerInfo::CurrentCar());
  if (chosen) OnCarSelected(static_cast<int>(chosen - Vehicles().cars.data()));
}

void GarageController::ApplySelectedCar() {
  PlayerInfo::SetCurrentCar(CurrentCar().id);
  uiController->UpdateCarUI();
}

void GarageController::OnCarBought(int index) {
  if (Purchase::Unlock(Vehicles().cars.at(index))) uiController->UpdateCarUI();
}

void GarageController::SelectCurrentTrailer() {
  const auto* chosen = Vehicles().FindTrailerById(PlayerInfo::CurrentTrailer());
  OnTrailerSelected(chosen ? static_cast<int>(chosen - Vehicles().trailers.data()) : -1);
}

void GarageController::OnTrailerSelected(int index) {
  trailerState = TrailerAt(index);
  // Needs a car on show, whose spawner this is. Clearing first lets index -1 leave the car without
  // a trailer.
  trailerSpawner->ClearTrailer();
  if (trailerState) trailerSpawner->SpawnTrailer(false, trailerState->id);
  uiController->UpdateTrailerUI();
}

void GarageController::OnTrailerChanged(int index) {
  trailerState = TrailerAt(index);
  PlayerInfo::SetCurrentTrailer(trailerState ? std::optional(trailerState->id) : std::nullopt);
  uiController->UpdateTrailerUI();
}

void GarageController::OnTrailerBought(int index) {
  trailerState = TrailerAt(index);
  if (trailerState && Purchase::Unlock(*trailerState)) uiController->UpdateTrailerUI();
}

void GarageController::SelectCurrentCharacter() {
  const int index = characterAnimator->GetModelIndex(PlayerInfo::CurrentCharacter());
  // A negative index covers both no stored character and one without a body; the first entry is
  // then stored as well as shown.
  if (index < 0) PlayerInfo::SetCurrentCharacter(CharacterSettings::Instance().characters.at(0).id);
  OnCharacterSelected(std::max(index, 0));
}

void GarageController::OnCharacterSelected(int index) {
  characterIndex = index;
  // ActivateModel wakes one body and puts none to sleep, so the others have to go first.
  characterAnimator->DeactivateAll();
  characterAnimator->ActivateModel(index);
  choiceUI->UpdateCharacterUI();
  choiceUI->UpdateCustomizeUI();
}

void GarageController::ApplyCharacter() {
  PlayerInfo::SetCurrentCharacter(CurrentCharacter().id);
  SelectCurrentCharacter();
}

void GarageController::UnlockCharacter() {
  if (Purchase::Unlock(CurrentCharacter())) choiceUI->UpdateCharacterUI();
}

void GarageController::SetModelCustomization() { characterAnimator->SetCustomization(); }

void GarageController::SetModelCustomization(int group, int item) {
  characterAnimator->SetCustomization(group, item);
}

void GarageController::IsOnline(bool value) { GameData::SetIsOnline(value); }

void GarageController::ExitGame() { Application::Quit(); }

}  // namespace tarvik
