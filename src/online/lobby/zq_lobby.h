#pragma once

#include <string>

#include "platform/net/room_client.h"
#include "platform/scene/component.h"

namespace tarvik {

/// Connects a lobby scene to the server, finds or makes a room there, and loads the room's level.
/// The scene also needs a `zq_PhotonCallbacks`.
class zq_Lobby : public Component {
 public:
  static constexpr char kLobbyName[] = "New_lobby";
  static constexpr int kSceneAfterDisconnect = 1;

  std::string LevelName;  ///< the scene of the rooms that it creates
  /// Seconds that quick play looks for a room before it makes one.
  float AutoMatchmakingMaxWaitTime = 10;

  /// "Guest(4711)".
  static std::string GeneratePlayerName();

  /// Under the nickname that the client has been given.
  void Connect();
  void QuickPlay();
  void CreateRoom();

 private:
  void OnCreate() override;
  void OnEnable() override;
  void OnDisable() override;

  void OnConnectedToMaster();
  void OnNoRoomFound();
  void OnJoinedRoom();
  void OnDisconnected();

  bool hasConnected = false;
  float deadline = 0;  ///< of quick play
  CallId nextTry = CallId::None;
};

}  // namespace tarvik
