#pragma once

#include "online/chat/zq_log_info.h"
#include "platform/core/event.h"

namespace tarvik {

struct Car;
class PlayerController;
class SceneObject;
namespace Drumo::OnlineAction {
class Player;
}

/// The hub of the players' lives and of online play.
class EventManager {
 public:
  using OnlinePlayer = Drumo::OnlineAction::Player;

  static inline Event<PlayerController&> onLocalPlayerSpawn;
  /// Whether a car was the cause.
  static inline Event<bool> onLocalPlayerDeath;
  /// Whether the player got in.
  static inline Event<OnlinePlayer&, bool> onRemotePlayerCarStatus;
  static inline Event<PlayerController&> onRemotePlayerDeath;
  static inline Event<OnlinePlayer&> onLeavePlayer;
  static inline Event<Car&> onLocalEnterCar;
  static inline Event<SceneObject&> onLocalExitCar;
  static inline Event<const zq_LogInfo&> onLogMessage;
  static inline Event<> onKillRemote;
  static inline Event<> onDestroyCar;

  static void OnLocalPlayerSpawn(PlayerController& player) { onLocalPlayerSpawn.Raise(player); }
  static void OnLocalPlayerDeath(bool byCar) { onLocalPlayerDeath.Raise(byCar); }
  static void RemotePlayerCarStatus(OnlinePlayer& player, bool comeIn) {
    onRemotePlayerCarStatus.Raise(player, comeIn);
  }
  static void RemotePlayerDeath(PlayerController& player) { onRemotePlayerDeath.Raise(player); }
  static void OnLeavePlayer(OnlinePlayer& player) { onLeavePlayer.Raise(player); }
  static void OnLocalEnterCar(Car& car) { onLocalEnterCar.Raise(car); }
  static void OnLocalExitCar(SceneObject& player) { onLocalExitCar.Raise(player); }
  static void OnLogMessage(const zq_LogInfo& info) { onLogMessage.Raise(info); }
  static void OnKillRemote() { onKillRemote.Raise(); }
  static void OnDestroyCar() { onDestroyCar.Raise(); }
};

/// The codes set aside for the room's custom events.
struct EventID {
  static constexpr uint8_t LoadSyncLevel = 1;
  static constexpr uint8_t PlayerJoinPre = 2;
};

}  // namespace tarvik
