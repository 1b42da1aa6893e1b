#pragma once

#include "data/catalogs/cars_settings.h"
#include "progression/garage/item_widgets.h"

namespace tarvik {

class GarageController;
class InputField;
class Slider;

/// The garage's panels for cars and trailers, and the player's name. They keep no state: each
/// refresh reads the catalog, the save and what the garage has on show.
class GarageGuiController : public Component {
 public:
  using GUISettings = ItemPanel;

  Ref<SceneObject> mainUI;
  Ref<SceneObject> characterUI;
  Ref<InputField> nameUI;
  Ref<SceneObject> carsUI;
  GUISettings carsUISettings;
  Ref<Text> carNameText;
  Ref<Button> buttonNext;
  Ref<Button> buttonPrevious;
  Ref<Slider> tonnageSlider;
  Ref<Text> additionalTonnageText;
  Ref<Button> trailersButton;
  Ref<SceneObject> trailerButtonsContainer;

  void NextCar() { Browse(1); }
  void PrevCar() { Browse(-1); }
  // Both refresh at the end of the frame.
  void UpdateCarUI() { StartRoutine(RefreshCar()); }
  void UpdateTrailerUI() { StartRoutine(RefreshTrailers()); }
  void SetName(const std::string& name);

 private:
  void OnEnable() override;
  void OnStart() override;
  void Browse(int step);
  void WireRow(TrailerButtonHolder& row, int index);
  Routine RefreshCar();
  Routine RefreshTrailers();
  void FillRow(TrailerButtonHolder& row, const CarsSettings::TrailerState& trailer) const;

  Ref<GarageController> garageController;
  std::vector<Ref<TrailerButtonHolder>> trailerButtons;
};

}  // namespace tarvik
