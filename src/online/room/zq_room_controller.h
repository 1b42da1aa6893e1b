#pragma once

#include "online/network/zq_photon_helper.h"

namespace tarvik {

class Text;

/// One player's row in the score list.
class zq_PlayerList : public Component {
 public:
  Ref<Text> PlayerName;
  Ref<Text> Scores;

  void GetInfo(RoomPlayerPtr player);
  int OwnerID() const { return cachePlayer ? cachePlayer->actor : -1; }

 private:
  RoomPlayerPtr cachePlayer;
};

/// Says where the score list's rows go.
class zq_PlayerListManager : public Component {
 public:
  Ref<SceneObject> panel;
};

/// Keeps the room's players in the order of their scores, and shows them so.
class zq_RoomController : public zq_PhotonHelper {
 public:
  Template PlayerInfoTemplate;
  Ref<zq_PlayerListManager> playerInfoContainer;

  /// The highest score first; of equals, the one who came first, so that all clients agree.
  std::vector<RoomPlayerPtr> playerList;

  static Ref<zq_RoomController> Instance() { return Find<zq_RoomController>(); }
  const std::vector<RoomPlayerPtr>& GetPlayers() const { return playerList; }
  void UpdatePlayerList();
  void UpdateScores();
  void LeaveRoom() { Net().LeaveRoom(); }

 private:
  void OnEnable() override;
  void OnDisable() override;

  std::vector<Ref<zq_PlayerList>> CachePlayerList;
};

}  // namespace tarvik
