#include "online/lobby/zq_lobby.h"

#include "data/app/app_info.h"
#include "data/save/game_data.h"
#include "online/network/zq_coop_utils.h"
#include "online/network/zq_photon_callbacks.h"
#include "online/network/zq_photon_extensions.h"
#include "online/room/zq_online_controller.h"
#include "platform/audio/audio.h"
#include "platform/core/log.h"
#include "platform/math/random.h"
#include "platform/scene/scenes.h"

namespace tarvik {

namespace Properties = zq_PhotonExtensions;

namespace {

constexpr int kGuestNumbers = 99998;
constexpr float kRetryDelay = 0.25f, kCreationDelay = 1;  ///< seconds
/// The room property that holds the network time of the first arrival.
constexpr char kFirstArrival[] = "";

}  // namespace

std::string zq_Lobby::GeneratePlayerName() {
  return Format("{0}({1})", "Guest", Random().Int(0, kGuestNumbers));
}

void zq_Lobby::OnCreate() {
  GameData::Init();
  if (Net().IsConnected()) Net().Disconnect();
  Audio::SetVolume(1);
}

void zq_Lobby::OnEnable() {
  zq_PhotonCallbacks& hub = zq_PhotonCallbacks::Instance();
  hub.OnConnectToMaster.Add(this, &zq_Lobby::OnConnectedToMaster);
  hub.OnFailJoinRandomRoom.Add(this, &zq_Lobby::OnNoRoomFound);
  hub.OnJoined.Add(this, &zq_Lobby::OnJoinedRoom);
  hub.OnLeft.Add(this, [] { Net().JoinLobby(kLobbyName); });
  hub.OnDisconnect.Add(this, &zq_Lobby::OnDisconnected);
}

void zq_Lobby::OnDisable() {
  CancelAllCalls();
  if (const auto hub = zq_PhotonCallbacks::Instance()) hub->Forget(*this);
  // The level stands by the time that the next message is handled.
  Net().SetQueuePaused(false);
}

void zq_Lobby::Connect() {
  hasConnected = true;
  Net().Connect(VersionUtil::VersionWithotPatch());
}

void zq_Lobby::OnConnectedToMaster() {
  Log::Info("Connected to master");
  Net().JoinLobby(kLobbyName);
}

void zq_Lobby::QuickPlay() {
  CancelCall(nextTry);
  deadline = Time::Now() + AutoMatchmakingMaxWaitTime;
  Net().JoinRandomRoom();
}

void zq_Lobby::OnNoRoomFound() {
  nextTry = Time::Now() < deadline ? CallAfter(kRetryDelay, [] { Net().JoinRandomRoom(); })
                                   : CallAfter(kCreationDelay, [this] { CreateRoom(); });
}

void zq_Lobby::CreateRoom() {
  RoomOptions options = zq_OnlineController::RoomFor(LevelName);
  options.properties[Properties::kMasterHasSpawned] = false;
  Net().JoinOrCreateRoom(zq_OnlineController::NewRoomName(), options);
}

void zq_Lobby::OnJoinedRoom() {
  CancelCall(nextTry);
  const auto room = Net().CurrentRoom();
  const std::string scene = Properties::RoomScene(room);
  if (Scenes::IndexOf(scene) < 0) {
    Log::Warning("The room plays a level that this game does not have");
    return Net().LeaveRoom();
  }
  if (!room->properties.contains(kFirstArrival))
    Properties::Send(room, kFirstArrival, Net().NetworkTime());
  // The room's objects belong in the level, not in the lobby.
  Net().SetQueuePaused(true);
  // The level is built for the room, and goes on in it.
  GameData::SetIsOnline(true);
  zq_CoopUtils::LoadLevel(scene);
}

void zq_Lobby::OnDisconnected() {
  // Ending the connection that an earlier scene left open is no reason to leave this one.
  if (!hasConnected) return;
  Log::Info("Disconnected from Photon.");
  zq_CoopUtils::LoadLevel(kSceneAfterDisconnect);
}

}  // namespace tarvik
