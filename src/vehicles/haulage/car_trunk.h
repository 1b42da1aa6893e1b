#pragma once

#include "data/catalogs/cars_settings.h"
#include "platform/scene/component.h"

namespace tarvik {

class Animal;
class CameraTarget;

/// How much a car can carry, with its trailer.
class CarTrunk : public Component {
 public:
  const CarsSettings::CarState* CarState = nullptr;
  const CarsSettings::TrailerState* TrailerState = nullptr;

  int Tonnage() const {
    return (CarState ? CarState->tonnage : 0) +
           (TrailerState ? TrailerState->additionalTonnage : 0);
  }
};

/// What has been caught since the last unload. It belongs to the hunt, whichever car carries it.
class CarTrunkController : public Component {
 public:
  using StringEvent = Event<const std::string&>;
  using BoolEvent = Event<bool>;

  StringEvent onTrunkUpdate;  ///< the load's worth
  BoolEvent onTrunkHasLoot;

  int TotalReward = 0;
  int TotalWeight = 0;

  /// Has the load paid for, and empties it.
  void Unload();

 private:
  void OnEnable() override;
  void OnDisable() override;
  void OnAnimalPickedUp(Animal& animal);
  void Announce();
};

/// The spot where game is unloaded. The camera target beside it is its highlight.
class UnloadPlace : public Component {
 public:
  void SetHighlited(bool value);

 private:
  void OnEnable() override;

  Ref<CameraTarget> cameraTarget;
};

}  // namespace tarvik
