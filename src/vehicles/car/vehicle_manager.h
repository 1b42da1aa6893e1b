#pragma once

#include "online/network/zq_photon_helper.h"
#include "vehicles/car/car.h"

namespace tarvik {

class PlayerController;

/// A car's seat and its life in a room: who drives it, who owns it, what newcomers are told, and
/// its end. In single player it only parks the car and turns the steering wheel.
class VehicleManager : public zq_PhotonHelper {
 public:
  static constexpr float DestroyDelay = 4;  ///< seconds from its stop until it leaves the room

  tarvik::Car Car;
  bool PlayerVisibleInside = true;
  Ref<SceneObject> PlayerHolder;
  Ref<SceneObject> BotHolder;
  Vec3 DriverPosition = kZero;  ///< under the holder
  Vec3 DriverRotation = kZero;
  Ref<SceneObject> ExitPoint;  ///< where the others see a driver get out
  Ref<SceneObject> SteeringWheelPoint;
  float steeringHandSpace = 0.1f;    ///< metres from the wheel's centre to each hand
  float steeringWheelMaxAngle = 90;  ///< degrees
  Template explosionTemplate;

  int OriginalOwnerID = -1;  ///< the actor number of the player it was made for
  bool LocalInVehicle = false;
  bool RemoteInVehicle = false;
  Ref<PlayerController> Player;  ///< the driver, here or elsewhere
  Ref<PlayerController> PlayerToSeat;
  /// Raised on the owner when a player has joined, for the parts with state to tell him.
  Event<RoomPlayerPtr> onNewcomer;

  bool IsPlayerIn() const { return isMine() && LocalInVehicle; }
  bool IsHumanPlayerInside() const { return IsPlayerIn() && Player; }
  bool IsLocalSpawn() const { return OriginalOwnerID == Net().LocalPlayer()->actor; }
  Vec3 SteeringHandRight() const;
  Vec3 SteeringHandLeft() const;
  /// What the local driver looks at.
  Ref<SceneObject> HeatLook();

  /// Seats `PlayerToSeat` and tells the room.
  void OnEnter();
  void OnExit(bool byDeath);
  /// Blows the car up for the whole room.
  void DestroyCar();
  /// A local driver dies with the car.
  void OnLocalDestroyed(int damager);
  /// Stops and hides the car on this client.
  void Vanish();
  /// Takes it out of the room, if that falls to this client.
  void PhotonDestroy();

 private:
  void OnCreate() override;
  void OnStart() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnPhysicsStep() override;

  void TellOthers(bool getIn);
  void OnSeatReported(bool getIn, const MessageInfo& info);
  void InAndOutEvent(bool getIn);
  void StopCar();
  void OnPhotonPlayerConnected(RoomPlayerPtr newPlayer);
  void OnPhotonPlayerDisconnected(RoomPlayerPtr other);
  void OnMasterChanged(RoomPlayerPtr newMaster);
  void EventManager_onLocalPlayerDeath();
  void EventManager_onRemotePlayerDeath(PlayerController& player);
  void DestroyOnOwnerDeath(const RoomPlayerPtr& player);

  int remoteDriver = 0;  ///< the actor number of the last who said so
  Vec3 wheelAngles = kZero;
  Ref<SceneObject> heatLook;
};

}  // namespace tarvik
