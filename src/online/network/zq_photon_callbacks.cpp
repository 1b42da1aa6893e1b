/*
 * Passes the room client's callbacks on to the scene's components as events. OnCreate hooks up the
 * callbacks; receivers find the hub through Instance, add their handlers, and drop them all with
 * Forget.
 */
#include "online/network/zq_photon_callbacks.h"

namespace tarvik {

Ref<zq_PhotonCallbacks> zq_PhotonCallbacks::Instance() {
  if (!instance) instance = Find<zq_PhotonCallbacks>();
  return instance;
}

void zq_PhotonCallbacks::Forget(Component& receiver) {
  const auto removeFrom = [&](auto&... events) { (events.RemoveAll(receiver), ...); };
  // A new event must join this list, or the handlers of a forgotten receiver would stay on it.
  removeFrom(OnPlayerEnter, OnMasterClientSwitchedEvent, OnPlayerLeft, RoomPropertiesUpdate,
             PlayerPropertiesUpdate, OnLeft, OnJoined, OnFailJoinRoom, OnFailJoinRandomRoom,
             OnJoinLobby, OnConnectToMaster, OnDisconnect);
}

void zq_PhotonCallbacks::OnCreate() {
  if (!instance) instance = this;

  const auto forward = [this]<class... Args>(Event<Args...>& callback, Event<Args...>& event) {
    callback.Add(this, [this, &event](Args... args) {
      // Tested at each raise: what arrives while the hub is disabled is lost, not kept for later.
      if (IsActiveAndEnabled()) event.Raise(args...);
    });
  };
  // forward needs the same argument types on both sides, but here the enum becomes the event's
  // int16_t.
  const auto forwardFailure = [this](auto& callback, auto& event) {
    callback.Add(this, [this, &event](JoinFailure failure, const std::string& message) {
      if (IsActiveAndEnabled()) event.Raise(static_cast<int16_t>(failure), message);
    });
  };

  Network& client = Net();
  forward(client.onConnected, OnConnectToMaster);
  forward(client.onDisconnected, OnDisconnect);
  forward(client.onJoinedRoom, OnJoined);
  forwardFailure(client.onJoinFailed, OnFailJoinRoom);
  forwardFailure(client.onJoinRandomFailed, OnFailJoinRandomRoom);
  forward(client.onLeftRoom, OnLeft);
  forward(client.onPlayerEntered, OnPlayerEnter);
  forward(client.onPlayerLeft, OnPlayerLeft);
  forward(client.onRoomPropertiesChanged, RoomPropertiesUpdate);
  forward(client.onPlayerPropertiesChanged, PlayerPropertiesUpdate);
  forward(client.onMasterChanged, OnMasterClientSwitchedEvent);
  forward(client.onJoinedLobby, OnJoinLobby);
}

}  // namespace tarvik
