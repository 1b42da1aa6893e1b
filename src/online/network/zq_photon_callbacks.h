#pragma once

#include "platform/net/network.h"
#include "platform/scene/component.h"

namespace tarvik {

/// The one component of a level that hears the room client. It turns each callback into an event
/// that others subscribe to while they are enabled.
class zq_PhotonCallbacks : public Component {
 public:
  Event<RoomPlayerPtr> OnPlayerEnter;
  Event<RoomPlayerPtr> OnMasterClientSwitchedEvent;
  Event<RoomPlayerPtr> OnPlayerLeft;
  Event<const PropertyTable&> RoomPropertiesUpdate;
  Event<RoomPlayerPtr, const PropertyTable&> PlayerPropertiesUpdate;
  Event<> OnLeft;
  Event<> OnJoined;
  /// The return code (a `JoinFailure`) and its message.
  Event<int16_t, const std::string&> OnFailJoinRoom;
  Event<int16_t, const std::string&> OnFailJoinRandomRoom;
  Event<> OnJoinLobby;
  Event<> OnConnectToMaster;
  Event<DisconnectCause> OnDisconnect;

  /// The hub of the loaded scene, or none.
  static Ref<zq_PhotonCallbacks> Instance();

  /// Takes every handler of `receiver` off all the events.
  void Forget(Component& receiver);

 private:
  void OnCreate() override;

  static inline Ref<zq_PhotonCallbacks> instance;
};

}  // namespace tarvik
