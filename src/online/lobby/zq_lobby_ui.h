#pragma once

#include <map>

#include "platform/net/room_client.h"
#include "platform/scene/component.h"

namespace tarvik {

class InputField;
class Text;

enum class LobbyMode { PlayerName, Connecting, Main, Shop, Lootbox };

/// The windows of a lobby scene, of which one shows at a time. It stands beside the `zq_Lobby`.
class zq_LobbyUIV2 : public Component {
 public:
  std::map<LobbyMode, Ref<SceneObject>> windows;
  Ref<InputField> nameField;
  Ref<Text> noticeText;  ///< tells why something was refused

  LobbyMode Mode() const { return mode; }
  void ChangeWindow(LobbyMode newMode);
  /// Connects under the name in the field.
  void EnterName();
  void ShowNotice(const std::string& notice);

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  LobbyMode mode = LobbyMode::PlayerName;
};

/// The same with the lobby's rooms and the state of the connection.
class zq_LobbyUI : public zq_LobbyUIV2 {
 public:
  Template roomTemplate;  ///< with a `zq_RoomInfo`
  Ref<SceneObject> roomPanel;
  Ref<Text> noRoomsText;
  Ref<Text> stateText;
  Ref<Text> serverText;
  std::string region;  ///< the server's, as a code such as "eu"

 private:
  void OnEnable() override;
  void OnDisable() override;
  void OnInterfacePass() override;

  void ListRooms();
};

/// One room of the lobby's list.
class zq_RoomInfo : public Component {
 public:
  Ref<Text> nameText;
  Ref<Text> levelText;
  Ref<Text> playersText;
  Ref<Text> joinText;

  void GetInfo(const RoomListing& listing, zq_LobbyUIV2& screen);
  void JoinRoom();

 private:
  bool IsFull() const { return room.playerCount >= room.capacity; }

  RoomListing room;
  Ref<zq_LobbyUIV2> lobby;
};

}  // namespace tarvik
