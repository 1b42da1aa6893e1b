#pragma once

#include "data/catalogs/cars_settings.h"
#include "data/catalogs/character_settings.h"
#include "platform/scene/component.h"

namespace tarvik {

class CharacterChoiceUI;
class GarageGuiController;
class GaragePlayerAnimator;
class MouseOrbitImproved;
class TrailerSpawner;

/// Runs the garage: which car, trailer and character are on show, and choosing and buying them.
/// Browsing stores nothing, and buying never chooses.
class GarageController : public Component {
 public:
  static constexpr float AdsDelay = 1;  ///< seconds from the return from a room to the ad

  Ref<SceneObject> carsSpawn;
  float defaultCameraDistance = 6;  ///< metres
  float cameraDistanceWithTrailer = 10;
  Ref<SceneObject> characterSpawn;
  Template characterTemplate;

  // What is on show.
  int CarIndex() const { return carIndex; }
  const CarsSettings::CarState& CurrentCar() const;
  /// Null when there is none.
  const CarsSettings::TrailerState* TrailerState() const { return trailerState; }
  const CharacterSettings::CharacterState& CurrentCharacter() const;

  void OnCarSelected(int index);
  /// Shows the chosen car again.
  void ResetCar();
  void ApplySelectedCar();
  void OnBuySelectedCar() { OnCarBought(carIndex); }
  void OnCarBought(int index);

  // An index outside the catalog stands for no trailer.
  void SelectCurrentTrailer();
  void OnTrailerSelected(int index);
  /// Chooses it, and leaves the model on show as it is.
  void OnTrailerChanged(int index);
  void OnTrailerBought(int index);

  void SelectCurrentCharacter();
  void OnCharacterSelected(int index);
  void ResetCharacter() { SelectCurrentCharacter(); }
  void ApplyCharacter();
  void UnlockCharacter();
  void SetModelCustomization();
  void SetModelCustomization(int group, int item);

  void IsOnline(bool value);
  void ExitGame();

 private:
  void OnCreate() override;
  void OnStart() override;
  void OnFrame() override;
  void OnDisable() override { StopAllRoutines(); }
  void ParkCars();
  Routine ShowAdSoon();

  int carIndex = 0;
  int characterIndex = 0;
  const CarsSettings::TrailerState* trailerState = nullptr;
  std::vector<Ref<SceneObject>> carsObjects;  ///< in the order of the catalog
  Ref<TrailerSpawner> trailerSpawner;         ///< of the car on show
  Ref<GarageGuiController> uiController;
  Ref<CharacterChoiceUI> choiceUI;
  Ref<MouseOrbitImproved> orbitCamera;
  Ref<GaragePlayerAnimator> characterAnimator;
};

}  // namespace tarvik
