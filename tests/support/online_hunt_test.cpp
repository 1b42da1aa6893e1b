/*
 * Sets up a whole online hunt in which the engine plays Ann and scripted clients play the rest.
 * The constructor registers the level's builder without running it; Load or Begin runs it, so a
 * test must change roundSeconds, rewards and herdSize before then. Admit and Host both go through
 * Equip, which connects a client, and Embody, which gives it a body, and return a Peer for the car
 * helpers.
 */
#include "support/online_hunt_test.h"

#include "content/game.h"
#include "content/levels/hunt.h"
#include "content/templates/animal_templates.h"
#include "content/templates/network_player_template.h"
#include "data/app/app_info.h"
#include "data/save/game_data.h"
#include "data/save/player_info.h"
#include "hunt/wildlife/animal_spawner.h"
#include "online/room/round.h"
#include "online/room/spawn_manager.h"
#include "platform/scene/scenes.h"
#include "platform/storage/preferences.h"
#include "platform/ui/interface.h"

namespace tarvik {

namespace Properties = zq_PhotonExtensions;

OnlineHuntTest::OnlineHuntTest() {
  RegisterGame();
  Scenes::Add({kLevel, [this] { BuildLevel(); }});
  PlayerInfo::SetPlayerName("Ann");
  for (const char* panel : {"fps_gui_settings", "car_gui_settings"}) Preferences::SetInt(panel, 0);
  roomOptions.properties = {{Properties::kLevelName, kLevel}};
  roomOptions.listedKeys = {Properties::kLevelName};
}

void OnlineHuntTest::BuildLevel() {
  SceneObject& zone = MeadowTest::AddMeadow();
  zone.AddChild("Animals").Add<AnimalsContainer>();
  zone.AddChild("Points").Add<SpawnPoints>().Object().AddChild("Point", kForward * 40.f);
  AnimalSpawner& spawner = zone.Add<AnimalSpawner>();
  spawner.templates = {AnimalTemplate("Deer")};
  spawner.maxSceneCount = herdSize;

  HuntSite site{.scene = kLevel, .start = {{StartOf(0)}, StartOf(0)}, .unloadPlace = kMiddle};
  // Point 0 starts at x 40 and point 15 at 40 + 15 * 20 = 340 with its car at 345, so all the
  // pairs stay on the 400 metre ground.
  for (int point = 0; point < 16; ++point)
    site.onlineStarts.push_back({{StartOf(point)}, StartOf(point) + kRight * 5.f});
  BuildHunt(site);
  SceneObject& room = *FindByTag("GameController");
  room.Get<zq_RoundTime>()->RoundDuration = roundSeconds;
  room.Get<zq_OnlineController>()->rewards = rewards;
}

void OnlineHuntTest::Load() {
  GameData::SetIsOnline(true);
  Scenes::Load(kLevel);
  Step();
}

void OnlineHuntTest::Begin() {
  Load();
  if (!StepUntil([] { return static_cast<bool>(Online().m_Player); }, 20))
    throw std::runtime_error("Ann did not spawn");
  Simulate(1);
}

ScriptedPlayer& OnlineHuntTest::Equip(const std::string& nickname) {
  ScriptedPlayer& player = ConnectPlayer(nickname, VersionUtil::VersionWithotPatch());
  player.SetLocalProperties(
      {{Properties::kModelNumber, "tracker"}, {Properties::kGunID, "shotgun"}});
  return player;
}

// Joining and spawning need a round trip, hence one Settle before the room check and another
// before Peer::Body looks for the view in the engine's scene.
OnlineHuntTest::Peer OnlineHuntTest::Embody(ScriptedPlayer& player, Vec3 position) {
  Settle();
  if (!player.InRoom()) throw std::runtime_error("A scripted player did not get into the room");
  const int body = player.Spawn(kNetworkPlayer, {position});
  Settle();
  return {player, body};
}

OnlineHuntTest::Peer OnlineHuntTest::Admit(const std::string& nickname, Vec3 position) {
  ScriptedPlayer& player = Equip(nickname);
  player.JoinRandomRoom();
  return Embody(player, position);
}

OnlineHuntTest::Peer OnlineHuntTest::Host(const std::string& nickname) {
  ScriptedPlayer& player = Equip(nickname);
  player.JoinOrCreateRoom(kRoomName, roomOptions);
  const Peer host = Embody(player, kMiddle);
  player.SetRoomProperties({{Properties::kMasterHasSpawned, true}});
  return host;
}

Ref<VehicleManager> OnlineHuntTest::CarOf(int actor) {
  Ref<VehicleManager> newest;
  // The last match wins, which is the newest car as long as FindAll goes from old to new. The
  // result is null when the player has none.
  for (VehicleManager& car : FindAll<VehicleManager>()) {
    if (car.OriginalOwnerID == actor) newest = car;
  }
  return newest;
}

Ref<VehicleManager> OnlineHuntTest::OrderCar(const Peer& peer, Vec3 position, Quat rotation) {
  peer->Call(Online().spawnManager->View()->ViewId(), Calls::InstantiateCar, CallTarget::Master, "",
             position, rotation, peer.Actor());
  if (!StepUntil([&] { return static_cast<bool>(CarOf(peer.Actor())); }))
    throw std::runtime_error("The master made no car");
  Settle();
  return CarOf(peer.Actor());
}

void OnlineHuntTest::Seat(const Peer& peer, int carView, bool getIn) {
  // Getting out leaves the ownership where it is. Nothing is stepped here, so the caller must
  // Settle before the engine's copies show the change.
  if (getIn) peer->RequestOwnership(carView);
  peer->Call(peer.body, Calls::NetworkCarEvent, CallTarget::Others, getIn, carView, true);
  peer->Call(carView, Calls::InAndOutEvent, CallTarget::OthersBuffered, getIn);
}

void OnlineHuntTest::TakeWheel(VehicleManager& car) {
  Ann().Object().SetPosition(car.ExitPoint->Position());
  // Gives the hunt some frames to notice that she is beside the car, since EnterCar is not told
  // which one is meant.
  Settle();
  Game().EnterCar();
}

std::optional<std::string> OnlineHuntTest::Shown(const std::string& path) {
  for (const auto& widget : Interface::VisibleWidgets()) {
    // The added slash makes whole names match: "Time" finds "Hud/Time" but not "Hud/RoundTime".
    if (widget.path.ends_with("/" + path)) return widget.text;
  }
  return {};
}

}  // namespace tarvik
