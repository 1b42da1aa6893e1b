#pragma once

#include "data/app/mobile_behaviour.h"

namespace tarvik {

class Animal;
struct Car;
class CarCanvas;
class CarSpawnPoint;
class CarTrunkController;
class FPSCanvas;
class GameUIHolder;
class Light;
class PlayerController;
class PlayerMoney;
class TrapPlacer;
class UnloadPlace;

/// Runs a hunt: catching within the tonnage, getting in and out of the car, traps, the player's
/// wounds and death, and the pay for an unloaded trunk. The HUD's buttons end here.
class GameController : public MobileBehaviour {
 public:
  static constexpr std::string_view GetAnimalFormat = "{0} get {1} with reward {2}";
  static constexpr std::string_view GetRewardFormat = "{0} get {1} scores";

  bool enableFlashLights = false;  ///< the level offers the flashlight and headlights
  Ref<FPSCanvas> fpsCanvas;
  Ref<CarCanvas> carCanvas;
  Event<> onPlayerDead;

  /// The local player; online there is none between his lives.
  Ref<tarvik::PlayerController> PlayerController;
  bool PlayerFlashLightEnabled = false;

  /// The car whose tonnage limits the catch.
  Ref<Car> CurrentCar() const { return currentCar; }
  void SetCurrentCar(Ref<Car> car);
  /// 0 without a car.
  int Tonnage() const;
  bool IsPlayerInCar() const;
  void SetFlashLightEnable(bool value) { PlayerFlashLightEnabled = value; }

  /// Uses the first thing within reach that can be used; an animal must fit into the trunk.
  void InteractWithFocusedObjects();
  void EnterCar();
  void ExitCar();
  void OpenCloseCar();
  void SpawnTrap();
  void UnloadTrunk();
  void PlayerDead();
  /// Takes both HUDs and the scope off the screen, at a death or the end of a round.
  void HideControls();

  // For online play.
  void OnLocalspawn(tarvik::PlayerController& player);
  void OnPlayerReward(int value);

 private:
  void OnEnable() override;
  void OnDisable() override;
  void OnStart() override;
  void OnFrame() override;

  void Subscribe();
  static void ReportEquipment();
  void ShowTonnage();
  void ShowDamage(bool shown);
  void SetHeadlights(bool on);
  void GlobalEvents_onAnimalPickedUp(Animal& animal);
  void GlobalEvents_onPlayerHit(Ref<Animal> animal, int damage);
  void GlobalEvents_onPlayerUnloadTrunk(int unloadedCost);
  void OnPlayerInCar(bool inCar);

  Ref<GameUIHolder> uiHolder;
  Ref<TrapPlacer> trapPlacer;
  Ref<CarSpawnPoint> carSpawn;
  Ref<CarTrunkController> trunkController;
  Ref<PlayerMoney> money;
  Ref<UnloadPlace> unloadPlace;
  Ref<Car> currentCar;
  Ref<Light> playerFlashLight;
};

}  // namespace tarvik
