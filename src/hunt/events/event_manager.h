/*
 * Lets code announce spawns, deaths, car use and log lines without knowing who listens. The events
 * are static, so they need no instance and outlive any scene object; a subscriber must take itself
 * off before it goes, as UnderWaterController does when disabled. The static methods only pass
 * their arguments on to the event of the like name.
 */
#pragma once

#include "online/chat/zq_log_info.h"
#include "platform/core/event.h"

namespace tarvik {

// Declarations are enough here, as the events carry these types by reference; code that uses their
// members includes the full types.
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

  static inline StaticEvent<PlayerController&> onLocalPlayerSpawn{};
  /// Whether a car was the cause.
  static inline StaticEvent<bool> onLocalPlayerDeath{};
  /// Whether the player got in.
  static inline StaticEvent<OnlinePlayer&, bool> onRemotePlayerCarStatus{};
  static inline StaticEvent<PlayerController&> onRemotePlayerDeath{};
  static inline StaticEvent<OnlinePlayer&> onLeavePlayer{};
  static inline StaticEvent<Car&> onLocalEnterCar{};
  // Carries the player's object, not the car he has left.
  static inline StaticEvent<SceneObject&> onLocalExitCar{};
  // GameController sends its reward and catch lines to the room's log through this.
  static inline StaticEvent<const zq_LogInfo&> onLogMessage{};
  static inline StaticEvent<> onKillRemote{};
  static inline StaticEvent<> onDestroyCar{};

  static void OnLocalPlayerSpawn(PlayerController& player) { onLocalPlayerSpawn.Raise(player); }
  // GameController::PlayerDead raises it once for each death, after the player has been marked
  // dead.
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
  // Each custom event needs a code of its own, and it must fit in a byte.
  static constexpr uint8_t LoadSyncLevel = 1;
  static constexpr uint8_t PlayerJoinPre = 2;
};

}  // namespace tarvik
