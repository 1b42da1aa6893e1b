/*
 * Shows the windows of the lobby scene and lets the player give a name, connect and pick a room.
 * Entering a name moves to the Connecting window, and the hub's lobby event later moves on to
 * Main. Listings flow from the client into reused rows, each of which keeps a copy of its listing
 * and joins by that room's name. Handlers are added on enable and taken off on disable.
 */
#include "online/lobby/zq_lobby_ui.h"

#include "online/lobby/zq_lobby.h"
#include "online/network/zq_coop_utils.h"
#include "online/network/zq_photon_callbacks.h"
#include "online/network/zq_photon_extensions.h"
#include "platform/core/log.h"
#include "platform/ui/controls/input_field.h"

namespace tarvik {

void zq_LobbyUIV2::OnEnable() {
  zq_PhotonCallbacks& hub = zq_PhotonCallbacks::Instance();
  hub.OnConnectToMaster.Add(this, [] { Log::Info("We joined master."); });
  hub.OnJoinLobby.Add(this, [this] { ChangeWindow(LobbyMode::Main); });
  // The mode outlives a disable, so the window that was last shown comes back.
  ChangeWindow(mode);
}

void zq_LobbyUIV2::OnDisable() {
  if (const auto hub = zq_PhotonCallbacks::Instance()) hub->Forget(*this);
}

void zq_LobbyUIV2::ChangeWindow(LobbyMode newMode) {
  mode = newMode;
  for (const auto& [shownIn, window] : windows) window->SetActive(shownIn == mode);
  if (noticeText) noticeText->SetText("");
}

void zq_LobbyUIV2::EnterName() {
  if (nameField->Value().empty()) return ShowNotice("Player Name can not be empty!");
  Net().SetNickname(nameField->Value());
  // Shown before connecting, so that a lobby event raised during Connect would not be overwritten.
  ChangeWindow(LobbyMode::Connecting);
  Object().Get<zq_Lobby>()->Connect();
}

void zq_LobbyUIV2::ShowNotice(const std::string& notice) {
  Log::Info(notice);
  if (noticeText) noticeText->SetText(notice);
}

void zq_LobbyUI::OnEnable() {
  zq_LobbyUIV2::OnEnable();
  Net().onRoomListChanged.Add(this, &zq_LobbyUI::ListRooms);
  ListRooms();
}

void zq_LobbyUI::OnDisable() {
  zq_LobbyUIV2::OnDisable();
  // This event belongs to the client and not to the hub, so Forget does not reach it.
  Net().onRoomListChanged.RemoveAll(this);
}

void zq_LobbyUI::ListRooms() {
  // Rows are reused, so that a change in the list does not take one from under a finger.
  int shown = 0;
  for (const RoomListing& room : Net().RoomList()) {
    if (!room.isOpen || !room.isVisible) continue;
    // With 5 rows and 3 listed rooms, rows 0 to 2 are refilled and rows 3 and 4 are hidden below.
    if (shown == roomPanel->ChildCount()) Instantiate(roomTemplate, roomPanel);
    roomPanel->Child(shown++).SetActive(true).Get<zq_RoomInfo>()->GetInfo(room, *this);
  }
  for (int spare = shown; spare < roomPanel->ChildCount(); ++spare)
    roomPanel->Child(spare).SetActive(false);
  noRoomsText->SetText(shown > 0 ? "" : "There are no available rooms, create one to get started.");
}

void zq_LobbyUI::OnInterfacePass() {
  using zq_CoopUtils::CoopColorStr;
  stateText->SetText(Format("Connection State: {0}", CoopColorStr(NameOf(Net().State()))));
  serverText->SetText(Net().State() != ConnectionState::InLobby
                          ? ""
                          : Format("Connected to: {0} {1}", CoopColorStr(zq_Lobby::kLobbyName),
                                   CoopColorStr(zq_CoopUtils::RegionToString(region))));
}

void zq_RoomInfo::GetInfo(const RoomListing& listing, zq_LobbyUIV2& screen) {
  room = listing;
  lobby = screen;
  // Whoever made the room chose these texts, so tags in them must show as plain characters.
  nameText->markup = levelText->markup = false;
  nameText->SetText(room.name);
  levelText->SetText(zq_PhotonExtensions::RoomScene(room));
  playersText->SetText(Format("{0} / {1}", room.playerCount, room.capacity));
  joinText->SetText(IsFull() ? "Full" : "Join");
}

void zq_RoomInfo::JoinRoom() {
  // The count dates from the last listing, so the room may have filled since.
  IsFull() ? lobby->ShowNotice("This Room is Full") : Net().JoinRoom(room.name);
}

}  // namespace tarvik
