#pragma once

#include "platform/net/network_view.h"

namespace tarvik {

class PlayerController;
class VehicleManager;
class zq_Passenger;
class zq_VehicleManager;
enum class VehicleType : int;

/// A networked player's side of driving or riding: what of him is switched off meanwhile, and which
/// of his two bodies is shown.
class zq_PlayerCar : public Component {
 public:
  /// The values of the body animator's "Vehicle".
  enum Posture { kOnFoot, kRiding, kDriving };

  Ref<PlayerController> Player;
  Ref<SceneObject> LocalObjects;   ///< the first-person rig
  Ref<SceneObject> RemoteObjects;  ///< the body that others see
  std::vector<Ref<Component>> PlayerScripts;
  std::vector<Ref<Collider>> PlayerColliders;

  Ref<VehicleManager> Vehicle;        ///< the car he drives
  Ref<zq_VehicleManager> KitVehicle;  ///< or the simple vehicle
  Ref<zq_Passenger> Passenger;        ///< the seats of the one that he rides in
  int Seat = 0;                       ///< his own among them

  /// At the wheel.
  bool IsInVehicle() const { return Vehicle || KitVehicle; }
  bool IsPassenger() const { return static_cast<bool>(Passenger); }
  bool IsPlayerInsideVehicle() const { return IsInVehicle() || IsPassenger(); }
  /// Alive and on foot.
  bool MayGetIn() const;
  bool isLocal() const;
  /// What the local player looks at while he is seated; none on foot.
  Ref<SceneObject> LookPoint() const;

  void OnEnterLocal(VehicleManager& vehicle);
  void OnEnterLocal(zq_VehicleManager& vehicle);
  /// After a death his controls stay off.
  void OnExitLocal(bool PlayerVisibleInside, bool byDeath);
  void OnEnterInSeat(zq_Passenger& seats, int seat);
  void OnExitFromSeat(bool byDeath);
  void ExitVehicle(bool byDeath = false);
  void EnableController();
  void SetEnabledColliders(bool value);

 private:
  void OnCreate() override;
  void NetworkCarEvent(bool enter, int vehicleID, bool playerVisible);
  void NetworkKitCarEvent(bool enter, VehicleType type, int vehicleID, bool playerVisible);
  void RpcPassengerEvent(bool enter, int seat, int VehicleID);
  void TakeWheel(bool playerVisible);
  /// Seats another player's body in a vehicle of either kind, or puts it out.
  void ShowDriver(const auto& vehicle, bool enter, bool playerVisible);
  void FreeSeat();
  void SetOnFoot(bool onFoot);
  void SetPosture(Posture posture);

  CallId controllerReturn = CallId::None;
};

}  // namespace tarvik
