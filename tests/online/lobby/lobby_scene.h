/*
 * Builds a lobby screen in code and wires its buttons to the lobby components. Build is the entry:
 * it makes the components first, then passes them to the window helpers, which fill in fields of
 * the shared zq_LobbyUI as they lay out widgets. Windows are keyed by LobbyMode, and room rows
 * come from a template handed to the UI.
 */
#pragma once

#include "content/screens/kit/kit.h"
#include "data/locale/lang_manager.h"
#include "online/lobby/lobby_widgets.h"
#include "online/lobby/zq_lobby.h"
#include "online/lobby/zq_lobby_ui.h"
#include "online/network/zq_photon_callbacks.h"

/// A whole lobby, for the game has none of its own.
namespace tarvik::LobbyScene {

// The component sits on the row's root, so a test can get from a zq_RoomInfo to its button by the
// child name "Join".
inline void BuildRoomRow(SceneObject& root) {
  const auto row = AsRow(root);
  zq_RoomInfo& room = root.Add<zq_RoomInfo>();
  room.nameText = Label(row, "Name").Grow();
  room.levelText = Label(row, "Level");
  room.playersText = Label(row, "Players", {}, TextStyle::Number);
  const auto join = TextButton(row, "Join", Verbatim("Join"));
  join->onClick.Add(room, &zq_RoomInfo::JoinRoom);
  room.joinText = LabelOf(join);
}

inline SceneObject& AddNameWindow(SceneObject& screen, zq_LobbyUI& ui) {
  const auto window = Panel(screen, "NameWindow").Width(480).Pin(Anchor::kCenter);
  ui.nameField = TextField(window, "Name", Verbatim("Your name"));
  TextButton(window, "Connect", Verbatim("Connect"), Look::Primary)
      ->onClick.Add(ui, &zq_LobbyUI::EnterName);
  return window;
}

inline SceneObject& AddMainWindow(SceneObject& screen, zq_Lobby& lobby, zq_LobbyUI& ui) {
  const auto window = Panel(screen, "MainWindow").Width(800).Pin(Anchor::kCenter);
  ui.roomTemplate = {"Room", BuildRoomRow};
  ui.roomPanel = Column(window, "Rooms");
  ui.noRoomsText = Label(window, "NoRooms");
  TextButton(window, "QuickPlay", Verbatim("Play"), Look::Primary)
      ->onClick.Add(lobby, &zq_Lobby::QuickPlay);

  const auto row = Row(window, "Statistics");
  zq_PhotonStatic& counts = row.Add<zq_PhotonStatic>();
  counts.UpdateEach = 0.5f;
  counts.roomsText = Readout(row, "RoomCount", Icon::Home);
  counts.playersText = Readout(row, "PlayerCount", Icon::Users);
  counts.playersInRoomsText = Readout(row, "Playing", Icon::Crosshairs);
  counts.playersInLobbyText = Readout(row, "Waiting", Icon::Hourglass);
  return window;
}

inline void Build() {
  SceneObject::Create("Language").Add<Drumo::Locale::LangManager>();
  SceneObject& root = SceneObject::Create("Lobby");
  root.Add<zq_PhotonCallbacks>();
  zq_Lobby& lobby = root.Add<zq_Lobby>();
  // This has to be the name of a registered scene, since quick play ends in it.
  lobby.LevelName = "Meadow";
  // LobbyTest still finds no room 2.9 seconds into quick play, so a room is made about a second
  // after this wait ends.
  lobby.AutoMatchmakingMaxWaitTime = 2;

  const auto screen = ScreenCanvas("Screen");
  zq_LobbyUI& ui = root.Add<zq_LobbyUI>();
  ui.region = "eu";
  // Both helpers write to ui while this list is evaluated, so ui must exist before it.
  ui.windows = {{LobbyMode::PlayerName, AddNameWindow(screen, ui)},
                {LobbyMode::Connecting,
                 Label(screen, "Connecting", "online_connecting").Pin(Anchor::kCenter)},
                {LobbyMode::Main, AddMainWindow(screen, lobby, ui)}};
  const auto status = Column(screen, "Status").Width(600).Pin(Anchor::kBottomLeft);
  ui.noticeText = Label(status, "Notice").Tint(Theme::kDanger);
  ui.stateText = Label(status, "State");
  ui.serverText = Label(status, "Server");
}

}  // namespace tarvik::LobbyScene
