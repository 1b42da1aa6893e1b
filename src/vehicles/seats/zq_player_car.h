#pragma once

#include "platform/net/network_view.h"

namespace tarvik {

class PlayerController;
class VehicleManager;

/// A networked player's side of sitting in a car: what of him is switched off meanwhile, and which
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

  Ref<VehicleManager> Vehicle;  ///< the car he drives

  bool IsInVehicle() const { return static_cast<bool>(Vehicle); }
  bool IsPlayerInsideVehicle() const { return IsInVehicle(); }
  bool isLocal() const;
  /// What the local player looks at while he is seated; none on foot.
  Ref<SceneObject> LookPoint() const;

  void OnEnterLocal(VehicleManager& vehicle);
  /// After a death his controls stay off.
  void OnExitLocal(bool PlayerVisibleInside, bool byDeath);
  void ExitVehicle(bool byDeath = false);
  void EnableController();
  void SetEnabledColliders(bool value);

 private:
  void OnCreate() override;
  void NetworkCarEvent(bool enter, int vehicleID, bool playerVisible);
  void SetOnFoot(bool onFoot);
  void SetPosture(Posture posture);
};

}  // namespace tarvik
