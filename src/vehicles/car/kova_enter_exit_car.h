#pragma once

#include "platform/scene/component.h"

namespace tarvik {

class CarController;
class ChaseCamera;
class Dashboard;
class PlayerController;
class VehicleManager;

/// A car's door: getting in and out, with the camera, dashboard and engine that go with it, and the
/// lock.
class Kova_EnterExitCar : public Component {
 public:
  Ref<SceneObject> getOutPosition;  ///< at the car's left when none is set

  bool IsOpened = true;     ///< neither driven nor locked
  bool isPlayerIn = false;  ///< somebody is at the wheel, here or elsewhere
  Ref<VehicleManager> Manager;

  void Enter(PlayerController& driver);
  /// For the local driver only.
  void Exit();
  /// Locks or unlocks it, for the player it was made for.
  void OpenCloseCar(PlayerController& asker);

  /// The part of leaving that concerns the car; the driver is left where he is.
  void Vacate();
  /// Upright, and never inside a slope.
  Pose GetOutPose() const;

 private:
  void OnCreate() override;
  void OnStart() override;
  void OnPhysicsStep() override;
  void OnFrame() override;

  void GetIn();
  void GetOut();
  void SetCarOpened(bool isOpen);
  Routine HideDashboard();

  Ref<CarController> carController;
  Ref<ChaseCamera> carCamera;
  Ref<Dashboard> dashboard;
  Ref<PlayerController> player;  ///< the local driver
  int64_t enteredFrame = 0;
};

}  // namespace tarvik
