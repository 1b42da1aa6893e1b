#pragma once

#include "platform/net/network_view.h"

namespace tarvik {

class AudioSource;

/// The base of the game's networked components: their view, and short ways to ask about ownership,
/// the connection and the room.
class zq_PhotonHelper : public NetworkBehaviour {
 public:
  /// Also true without a view: such an object is local.
  bool isMine() const;
  /// It falls to this client to take the object out of the room: it is ours, or we are the master
  /// and its owner has paused.
  static bool MayDestroy(const NetworkView& view);
  static bool isConnected() { return Net().IsConnected(); }
  static bool IsMaster() { return Net().IsMaster(); }
  /// "None" while not connected.
  static std::string LocalName();
  static std::vector<RoomPlayerPtr> AllPlayerList() { return Net().Players(); }

  static Ref<SceneObject> FindPlayerRoot(int view);
  static Ref<NetworkView> FindPlayerView(int view) { return Net().FindView(view); }
  /// The object that bears the player's nickname; of several, the one that he owns.
  static Ref<SceneObject> FindPhotonPlayer(const RoomPlayerPtr& player);

  SceneObject& Root() const { return Object().Root(); }
  Ref<SceneObject> Parent() const { return Object().Parent(); }
  Ref<AudioSource> Source();
  // Both are the object tagged "GameController".
  Ref<SceneObject> LobbyManager() { return GameManager(); }
  Ref<SceneObject> GameManager();

  static void NewPhotonEvent(int id, const NetValue& content,
                             CallTarget target = CallTarget::Others);
  static void NetworkDestroy(Ref<SceneObject> object) { Net().Destroy(object); }
  /// Opens and shows the room, or closes and hides it.
  static void SetRoomActive(bool active);

 private:
  Ref<AudioSource> _source;
  Ref<SceneObject> _gameController;
};

}  // namespace tarvik
