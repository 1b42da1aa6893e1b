#pragma once

#include <map>

#include "platform/scene/component.h"

/// The triggers that go with the simple vehicles. Each is on the object of its collider.
namespace tarvik {

class zq_Passenger;
class zq_VehicleManager;

/// Offers the driver's seat to the local player while he stands in it.
class zq_VehicleEnterTrigger : public Component {
 public:
  Ref<zq_VehicleManager> Vehicle;

 private:
  void OnTriggerEnter(Collider& other) override;
  void OnTriggerExit(Collider& other) override;
};

/// The same for a passenger's seat.
class zq_PassengerEnterTrigger : public Component {
 public:
  Ref<zq_Passenger> Vehicle;
  int SeatID = 0;

 private:
  void OnTriggerEnter(Collider& other) override;
  void OnTriggerExit(Collider& other) override;
};

/// Pushes the walkers and the simple cars inside it along its right axis.
class zq_FactorArea : public Component {
 public:
  float Force = 5;
  float Gravity = 1;  ///< scales a walker's

 private:
  void OnTriggerEnter(Collider& other) override;
  void OnTriggerExit(Collider& other) override;

  /// By vehicle, the first of its colliders to come in.
  std::map<Identity, Ref<Collider>> EnterVehicleRegister;
};

}  // namespace tarvik
