/*
 * Takes the local client through an online level, from connecting to the final reward. Away from a
 * room, each step starts in the callback of the one before: connect, lobby, random join, and a
 * room of its own after a second failure. A scene loaded within a room skips all that and joins
 * from OnStart. Spawn, death and respawn share m_Player: OnSpawnLocalPlayer stores the new body,
 * and PlayerDead switches it off and starts the countdown kept in respawn. Once isRoundOver is
 * set, joins and new countdowns are refused.
 */
#include "online/room/zq_online_controller.h"

#include <algorithm>

#include "data/app/app_info.h"
#include "data/catalogs/character_settings.h"
#include "data/save/game_data.h"
#include "data/save/player_info.h"
#include "hunt/events/event_manager.h"
#include "hunt/game_controller.h"
#include "hunt/hud/game_ui_holder.h"
#include "hunt/player/player_controller.h"
#include "hunt/weapons/gun_handdle.h"
#include "hunt/wildlife/animal_spawner.h"
#include "online/lobby/zq_lobby.h"
#include "online/network/zq_coop_utils.h"
#include "online/network/zq_photon_callbacks.h"
#include "online/network/zq_photon_extensions.h"
#include "online/players/zq_player_sync.h"
#include "online/remote_calls.h"
#include "online/room/round.h"
#include "online/room/spawn_manager.h"
#include "online/room/zq_room_controller.h"
#include "platform/core/log.h"
#include "platform/math/random.h"
#include "platform/render/camera.h"
#include "platform/vehicle/chase_camera.h"
#include "vehicles/seats/zq_player_car.h"

namespace tarvik {

namespace Properties = zq_PhotonExtensions;

namespace {

constexpr int kRespawnSeconds = 10;
// Shorter than the countdown, so the old body goes about four seconds before the countdown asks
// for a new one.
constexpr float kBodyStays = 6;  ///< seconds

}  // namespace

Ref<zq_OnlineController> zq_OnlineController::Instance() {
  if (!instance) instance = Find<zq_OnlineController>();
  return instance;
}

void zq_OnlineController::OnCreate() {
  GameData::Init();
  if (!GameData::IsOnline()) return;
  UIHolder = Find<GameUIHolder>();
  gameController = Find<GameController>();
  UIHolder->SetConnecting(true);
  if (Net().InRoom()) return;
  if (isConnected()) return Net().JoinLobby();
  const std::string name = PlayerInfo::PlayerName().value_or("");
  Net().SetNickname(name.empty() ? zq_Lobby::GeneratePlayerName() : name);
  Net().Connect(VersionUtil::VersionWithotPatch());
}

void zq_OnlineController::OnEnable() {
  zq_PhotonCallbacks& hub = zq_PhotonCallbacks::Instance();
  hub.OnLeft.Add(this, &zq_OnlineController::OnLeftRoom);
  hub.OnPlayerLeft.Add(this, &zq_OnlineController::OnPhotonPlayerDisconnected);
  hub.OnMasterClientSwitchedEvent.Add(this, &zq_OnlineController::OnMasterClientSwitched);
  hub.OnJoinLobby.Add(this, &zq_OnlineController::OnJoinedLobby);
  hub.OnConnectToMaster.Add(this, &zq_OnlineController::OnConnecedToMaster);
  hub.OnJoined.Add(this, &zq_OnlineController::OnJoinRoom);
  hub.OnFailJoinRandomRoom.Add(this, &zq_OnlineController::OnFailJoinRoom);
  // A failure of this kind ends in the disconnected screen, while the random one above leads to
  // another try.
  hub.OnFailJoinRoom.Add(this, &zq_OnlineController::OnDisconnected);
  hub.OnDisconnect.Add(this, &zq_OnlineController::OnDisconnected);
}

void zq_OnlineController::OnDisable() {
  StopAllRoutines();
  if (const auto hub = zq_PhotonCallbacks::Instance()) hub->Forget(*this);
}

// The spawn points and the spawners of the level have all been made by now.
void zq_OnlineController::OnStart() {
  // Elsewhere OnJoinedLobby sends the settings and the joined event brings the spawn.
  if (!GameData::IsOnline() || !Net().InRoom()) return;
  SendStartSettings();
  OnJoinRoom();
}

void zq_OnlineController::OnJoinedLobby() {
  SendStartSettings();
  JoinRoom();
}

void zq_OnlineController::SendStartSettings() {
  const CharacterSettings& characters = CharacterSettings::Instance();
  const CharacterSettings::CharacterState* character =
      characters.FindById(PlayerInfo::CurrentCharacter());
  // An id that the catalogue lacks falls back to the first entry, so the catalogue must not be
  // empty.
  if (!character) character = &characters.characters.front();
  const HuntingGunsSettings::GunState& gun = GunHanddle::ChosenGun();
  Properties::SendPlayerStartSettings(Net().LocalPlayer(), character->id,
                                      PlayerInfo::CurrentTrailer().value_or(""), gun.id,
                                      gun.CurrentSkinIndex(), character->GetCurrentCustomization());
  Net().Flush();
}

void zq_OnlineController::JoinRoom() {
  Net().JoinRandomRoom({{Properties::kLevelName, NetValue(RoomID)}}, MaxPlayers);
}

void zq_OnlineController::OnFailJoinRoom() {
  // The first failure sees 0 and tries again later; the second sees 1 and makes a room. The count
  // is not set back here.
  if (connectTry++ > 0) return CreateRoom();
  // Players who start together then meet in the room of whichever waits least.
  CallAfter(Random().Float(1, 15), [this] { JoinRoom(); });
}

void zq_OnlineController::CreateRoom() { Net().JoinOrCreateRoom(NewRoomName(), RoomFor(RoomID)); }

std::string zq_OnlineController::NewRoomName() {
  return Format(RoomFormat, Random().Int(0, 10000));
}

RoomOptions zq_OnlineController::RoomFor(const std::string& scene) {
  RoomOptions options;
  options.capacity = MaxPlayers;
  options.properties = {{Properties::kLevelName, NetValue(scene)}};
  // JoinRoom filters by this key, so it has to be listed as well as set.
  options.listedKeys = {Properties::kLevelName};
  return options;
}

void zq_OnlineController::OnJoinRoom() {
  if (!Net().InRoom() || isRoundOver) return;
  // A countdown still running would spawn him a second time, for instance after a respawn from the
  // pause menu.
  StopRoutine(respawn);
  // The count includes him: the third in the room gets 2.
  Properties::SetPlayerSpawnIndex(Net().LocalPlayer(), std::ssize(AllPlayerList()) - 1);
  Net().Flush();
  spawnManager->SpawnPlayer(m_Player);
  StartAnimals();
  EventManager::OnLogMessage({Format(JoinedFormat, LocalName()), kGreen, false});
}

void zq_OnlineController::StartAnimals() {
  if (std::exchange(animalsStarted, true)) return;
  for (AnimalSpawner& spawner : animalSpawners) spawner.StartSpawn();
}

void zq_OnlineController::OnSpawnLocalPlayer(PlayerController& player) {
  m_Player = player.Object();
  RoomCamera->SetActive(false);
  CarCamera->Object().SetActive(false);
  gameController->OnLocalspawn(player);
  UIHolder->FollowOnMaps(player);
  UIHolder->SetConnecting(false);
  UIHolder->DeathUI->SetActive(false);
  Object().Get<zq_RoundTime>()->SetEnabled(true);
}

void zq_OnlineController::PlayerDead() {
  // The call and the exit both use parts of the body, so they come before it is switched off.
  m_Player->Get<NetworkView>()->Call(Calls::OnDeath, CallTarget::Others);
  m_Player->Get<zq_PlayerCar>()->ExitVehicle();
  m_Player->SetActive(false);
  RoomCamera->SetActive(true);
  // His old car is to burn, and the one he respawns with is to carry his load.
  gameController->SetCurrentCar(nullptr);
  // The copy keeps naming the old body: if he respawns from the pause menu after two seconds,
  // m_Player is a new one by the sixth, and that one must stay.
  CallAfter(kBodyStays, [body = m_Player] { NetworkDestroy(body); });
  if (!isRoundOver) respawn = StartRoutine(Respawn());
  EventManager::OnLogMessage({Format("{0} Dead", LocalName()), kYellow, false});
}

// Shows 10 down to 1, a second each, then spawns; 0 is not shown. Keeping the routine in respawn
// lets a join, a disconnection or the round's end stop it while it waits.
Routine zq_OnlineController::Respawn() {
  for (int count = kRespawnSeconds; count > 0; --count) {
    UIHolder->ShowTime(count);
    co_await Seconds(1);
  }
  spawnManager->SpawnPlayer(m_Player);
  UIHolder->DeathUI->SetActive(false);
}

void zq_OnlineController::FlashlightState(bool isActive) {
  if (m_Player) m_Player->Get<zq_PlayerSync>()->FlashlightState(isActive);
}

// The server has removed his objects already.
void zq_OnlineController::OnPhotonPlayerDisconnected(RoomPlayerPtr player) {
  EventManager::OnLogMessage({Format(LeaveFormat, player->nickname), kRed, true});
}

void zq_OnlineController::OnMasterClientSwitched(RoomPlayerPtr newMaster) {
  EventManager::OnLogMessage(
      {"We have a new Master Client: " + newMaster->nickname, kYellow, true});
  // The rest wait for the master's spawn, so one who takes over before it has happened must spawn
  // at once, or they would go on waiting.
  if (!newMaster->isLocal || Properties::IsMasterSpawned(Net().CurrentRoom())) return;
  spawnManager->SpawnPlayer(m_Player);
  // Clearing the flag lets StartAnimals run the spawners again; with some still active it is left
  // alone, so that they are not started twice.
  if (AnimalSpawner::ActiveCount() == 0) animalsStarted = false;
  StartAnimals();
}

void zq_OnlineController::OnDisconnected() {
  StopRoutine(respawn);
  UIHolder->SetConnecting(false);
  UIHolder->DeathUI->SetActive(false);
  UIHolder->ShowDisconnectedUI();
}

void zq_OnlineController::OnLeftRoom() {
  DestroyPlayer();
  // Loaded from the left event, not from the menu button, so that the room has been left first.
  zq_CoopUtils::LoadLevel(ReturnScene);
}

void zq_OnlineController::TimeGameOver() {
  isRoundOver = true;
  StopRoutine(respawn);
  // A spawn may still be waiting there for the master.
  spawnManager->StopAllRoutines();
  gameController->HideControls();
  UIHolder->DeathUI->SetActive(false);

  const std::vector<RoomPlayerPtr>& ranking = zq_RoomController::Instance()->playerList;
  const size_t index = std::ranges::find_if(ranking, &RoomPlayer::isLocal) - ranking.begin();
  // With rewards of 50 and 20, the second place has index 1 and gets 20, the third nothing. An
  // index equal to the list's size means he was not found.
  const int reward = index < ranking.size() && index < rewards.size() ? rewards[index] : 0;
  if (reward > 0) gameController->OnPlayerReward(reward);
  Find<MatchEndUI>()->ShowResult(Properties::GetScores(Net().LocalPlayer()), index + 1, reward);
}

// Also outside a room: the flag goes with him into the next one.
void zq_OnlineController::OnApplicationPause(bool pause) {
  Properties::SetPaused(Net().LocalPlayer(), pause);
  if (pause && IsMaster()) {
    std::vector<RoomPlayerPtr> others = AllPlayerList();
    std::erase(others, Net().LocalPlayer());
    // No heir is found when all the others are paused too, and he stays master.
    if (const RoomPlayerPtr heir = Properties::GetFirstNotPaused(others)) Net().HandMasterTo(*heir);
  }
  Net().Flush();
}

Ref<Camera> zq_OnlineController::CameraRendered() {
  if (cameraRender && cameraRender->IsActiveAndEnabled()) return cameraRender;
  if (!cameraRender) Log::Warning("No Camera has been setup.");
  return cameraRender = Camera::Main();
}

void zq_OnlineController::SetCameraRendered(Camera& camera) {
  // At equal depth the latest offer wins; a camera that is off gives way to any.
  if (!cameraRender || !cameraRender->IsActiveAndEnabled() || cameraRender->depth <= camera.depth)
    cameraRender = camera;
}

void zq_CameraIdentity::OnEnable() {
  if (!m_Camera) m_Camera = Object().Get<Camera>();
  if (const auto controller = zq_OnlineController::Instance())
    controller->SetCameraRendered(m_Camera);
}

}  // namespace tarvik
