#pragma once

#include "platform/scene/scene_object.h"

namespace tarvik {

class CarController;
class CarDestroyTimer;
class CarTrunk;
class ChaseCameraSettings;
class Collider;
class Kova_EnterExitCar;
class NetworkView;
class Rigidbody;
class TrailerSpawner;
class VehicleManager;

/// The parts of one car, so that each of them can reach the others. It lives in the car's
/// `VehicleManager`, and a `Ref` to it empties with the car.
struct Car : Tracked {
  Ref<CarController> controller;
  Ref<VehicleManager> vehicleManager;
  Ref<ChaseCameraSettings> cameraConfig;
  Ref<NetworkView> photonView;
  Ref<Kova_EnterExitCar> enterExit;
  Ref<CarTrunk> trunk;
  Ref<TrailerSpawner> trailerSpawner;
  Ref<CarDestroyTimer> carDestroyTimer;
  Ref<Rigidbody> rigidbody;
  Ref<SceneObject> rootObject;
  Ref<Collider> collider;
};

}  // namespace tarvik
