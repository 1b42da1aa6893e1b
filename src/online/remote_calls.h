#pragma once

#include "platform/net/remote_call.h"

namespace tarvik {

namespace Drumo::OnlineAction {
enum class DamageType : uint8_t;
}
enum class VehicleType : int;

/// Every remote call of the game: its name on the wire and the types of its arguments.
namespace Calls {

// Animals.
/// Damage, velocity, the damager's actor number or -1.
inline constexpr RemoteCall<int, Vec3, int> DoDamage{"DoDamage"};
inline constexpr RemoteCall<int> SetStage{"SetStage"};
/// The actor number of the player whose kill it is, or -1; from the owner, before the stage DEAD.
inline constexpr RemoteCall<int> SetKiller{"SetKiller"};
inline constexpr RemoteCall<Vec3> OnShootNear{"OnShootNear"};
inline constexpr RemoteCall<> GetAnimal{"GetAnimal"};
/// Stage, health, position.
inline constexpr RemoteCall<int, int, Vec3> SyncState{"SyncState"};
inline constexpr RemoteCall<bool> TrapAcive{"TrapAcive"};

// Players.
/// Damage, the view id of the attacking animal.
inline constexpr RemoteCall<int, int> DoDamageToPlayer{"DoDamage"};
/// Damage, its `DamageType`, the damager's actor number or -1.
inline constexpr RemoteCall<int, uint8_t, int> RpcDoDamage{"RpcDoDamage"};
inline constexpr RemoteCall<> OnShoot{"OnShoot"};
inline constexpr RemoteCall<bool> OnAim{"OnAim"};
inline constexpr RemoteCall<bool> OnReload{"OnReload"};
inline constexpr RemoteCall<bool> OnFlashlightStateChange{"OnFlashlightStateChange"};
inline constexpr RemoteCall<> OnDeath{"OnDeath"};
inline constexpr RemoteCall<> BotDead{"BotDead"};

// Seats.
/// Enter, the car's view id, whether the driver shows inside.
inline constexpr RemoteCall<bool, int, bool> NetworkCarEvent{"NetworkCarEvent"};
inline constexpr RemoteCall<bool, VehicleType, int, bool> NetworkKitCarEvent{"NetworkCarEvent"};
/// Enter, the seat, the vehicle's view id.
inline constexpr RemoteCall<bool, int, int> RpcPassengerEvent{"RpcPassengerEvent"};
inline constexpr RemoteCall<bool> InAndOutEvent{"InAndOutEvent"};
inline constexpr RemoteCall<int> NewOwner{"NewOwner"};
inline constexpr RemoteCall<bool> SetCarOpened{"SetCarOpened"};

// The life of a car.
/// Car id, position, rotation, the actor number of the player it is for.
inline constexpr RemoteCall<std::string, Vec3, Quat, int> InstantiateCar{"InstantiateCar"};
/// Damage (or the change of health), damager, kind.
inline constexpr RemoteCall<int, int, Drumo::OnlineAction::DamageType> OnCarDamage{"OnCarDamage"};
inline constexpr RemoteCall<int, int, Drumo::OnlineAction::DamageType> SetVehicleHealth{
    "SetVehicleHealth"};
inline constexpr RemoteCall<int> SyncHealth{"SyncHealth"};
/// Start, and the network time of it; a newcomer also learns whether the car may be destroyed.
inline constexpr RemoteCall<bool, double> SetTimeRemote{"SetTimeRemote"};
inline constexpr RemoteCall<bool, double, bool> SetTimeRemoteForNewcomer{"SetTimeRemote"};
inline constexpr RemoteCall<> StopCar{"StopCar"};
/// Position, Euler angles, health.
inline constexpr RemoteCall<Vec3, Vec3, int> InitialSync{"InitialSync"};
inline constexpr RemoteCall<Vec3, Quat> GetOriginTransform{"GetOriginTransform"};

// A car's lights and horn.
inline constexpr RemoteCall<bool> Brake{"Brake"};
inline constexpr RemoteCall<bool> BackLights{"BackLights"};
inline constexpr RemoteCall<bool> Lights{"Lights"};
inline constexpr RemoteCall<bool> LeftBlinker{"LeftBlinker"};
inline constexpr RemoteCall<bool> RightBlinker{"RightBlinker"};
inline constexpr RemoteCall<bool> EmergencyLights{"EmergencyLights"};
inline constexpr RemoteCall<bool> HornSounds{"HornSounds"};

// Things in the level.
/// Group, item, active.
inline constexpr RemoteCall<int, int, bool> PickUpStateChange{"PickUpStateChange"};
/// Group, item: a player's wish to take it, to the master, who answers the first with the same.
inline constexpr RemoteCall<int, int> PickUpClaim{"PickUpClaim"};
inline constexpr RemoteCall<int, int> PickUpGrant{"PickUpGrant"};
/// For each group, a flag for each item.
inline constexpr RemoteCall<std::vector<std::vector<bool>>> PickUpInitState{"PickUpInitState"};
/// Group, the network time at which an item was taken.
inline constexpr RemoteCall<int, double> Respawn{"Respawn"};
/// Door, state.
inline constexpr RemoteCall<int, int> RpcDoorState{"RpcDoorState"};
inline constexpr RemoteCall<std::vector<int>> RpcAllDoorState{"RpcAllDoorState"};
inline constexpr RemoteCall<> DoorEvent{"DoorEvent"};
inline constexpr RemoteCall<bool> RpcDraggable{"RpcDraggable"};
inline constexpr RemoteCall<> RpcInvokeEvent{"RpcInvokeEvent"};

// Texts.
/// The message, the actor number of its writer.
inline constexpr RemoteCall<std::string, int> Chat{"Chat"};
/// Sender, message, colour as RRGGBB.
inline constexpr RemoteCall<std::string, std::string, std::string> RpcSyncMessage{"RpcSyncMessage"};

}  // namespace Calls
}  // namespace tarvik
