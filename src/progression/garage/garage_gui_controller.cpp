/*
 * Draws the car and trailer panels and turns their clicks into calls on GarageController. The
 * controller changes what is on show or stored and asks for a refresh, which runs as a routine at
 * the end of the frame and reads the state afresh; a car refresh starts a trailer refresh in turn.
 * OnEnable has to run before OnStart, because the row handlers copy the controller reference that
 * it finds.
 */
#include "progression/garage/garage_gui_controller.h"

#include "data/save/game_data.h"
#include "data/save/player_info.h"
#include "platform/core/log.h"
#include "platform/math/random.h"
#include "platform/ui/controls/input_field.h"
#include "platform/ui/controls/slider.h"
#include "progression/garage/garage_controller.h"

namespace tarvik {
namespace {

int CarCount() { return static_cast<int>(CarsSettings::Instance().cars.size()); }

std::string ExtraTonnage(const CarsSettings::TrailerState& trailer) {
  return Format("+ {0}", trailer.additionalTonnage);
}

}  // namespace

void GarageGuiController::OnEnable() {
  GameData::Init();
  garageController = Find<GarageController>();
  const std::string name = PlayerInfo::PlayerName().value_or("");
  // A missing name and an empty one are treated alike: the field gets a random number as text.
  nameUI->SetText(name.empty() ? std::to_string(Random().Int(0, 10000)) : name);
}

void GarageGuiController::OnStart() {
  mainUI->SetActive(true);
  carsUI->SetActive(false);
  characterUI->SetActive(false);
  // Hidden rows are included so that a row's position is its trailer's index, whichever rows are
  // active.
  trailerButtons =
      trailerButtonsContainer->GetAllInChildren<TrailerButtonHolder>(Inactive::Include);
  for (int i = 0; i < std::ssize(trailerButtons); ++i) WireRow(trailerButtons[i], i);
  UpdateCarUI();
}

void GarageGuiController::WireRow(TrailerButtonHolder& row, int index) {
  const Ref<GarageController> garage = garageController;
  row.FreshClick().Add([=] { garage->OnTrailerSelected(index); });
  row.useButton->onClick.Add([=] { garage->OnTrailerChanged(index); });
  row.buyButton->onClick.Add([=] { garage->OnTrailerBought(index); });
  row.unuseButton->onClick.Add([=] {
    // Storing no trailer also clears trailerState, so the row's trailer is selected again to keep
    // it on show, now with its use button in place of this one.
    garage->OnTrailerChanged(-1);
    garage->OnTrailerSelected(index);
  });
}

void GarageGuiController::Browse(int step) {
  const int index = garageController->CarIndex() + step;
  if (index < 0 || index >= CarCount()) return;
  garageController->OnCarSelected(index);
  UpdateCarUI();
}

Routine GarageGuiController::RefreshCar() {
  co_await EndOfFrame();
  const CarsSettings::CarState& car = garageController->CurrentCar();
  ShowArrows(buttonPrevious, buttonNext, garageController->CarIndex(), CarCount());
  carNameText->SetText(car.ShownName());
  carsUISettings.Show(car, car.id == PlayerInfo::CurrentCar());
  trailersButton->Object().SetActive(car.IsOwned());
  tonnageSlider->SetValue(car.tonnage);
  UpdateTrailerUI();
}

Routine GarageGuiController::RefreshTrailers() {
  // One click can change the garage twice, as unuseButton does; waiting lets both refreshes draw
  // the final state.
  co_await EndOfFrame();
  FillButtons(trailerButtons, CarsSettings::Instance().trailers,
              [this](auto& row, const auto& trailer, int) { FillRow(row, trailer); });
  const CarsSettings::TrailerState* shown = garageController->TrailerState();
  additionalTonnageText->SetText(shown ? ExtraTonnage(*shown) : "");
}

void GarageGuiController::FillRow(TrailerButtonHolder& row,
                                  const CarsSettings::TrailerState& trailer) const {
  const bool owned = trailer.IsOwned();
  const bool inUse = trailer.id == PlayerInfo::CurrentTrailer();
  // Comparing addresses is enough, as both point into the same catalog.
  const bool onShow = &trailer == garageController->TrailerState();
  row.nameText->SetText(trailer.ShownName());
  row.icon->sprite = trailer.icon.Load();
  row.additionalTonnageText->SetText(ExtraTonnage(trailer));
  row.ShowLock(trailer.lockType, trailer.cost, owned);
  row.Mark(inUse, onShow);
  // At most one button shows: use for an owned trailer on show, unuse for the one in use even when
  // another is on show, and buy for a locked one on show that is sold for money.
  row.useButton->Object().SetActive(owned && onShow && !inUse);
  row.unuseButton->Object().SetActive(owned && inUse);
  row.buyButton->Object().SetActive(!owned && onShow && trailer.lockType == LockType::DEFAULT);
}

void GarageGuiController::SetName(const std::string& name) {
  if (name.empty()) return Log::Info("Player Name can not be empty!");
  PlayerInfo::SetPlayerName(name);
}

}  // namespace tarvik
