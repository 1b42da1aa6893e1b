/*
 * Equips a level for play in a room. One "Room" object carries the network view, the connection,
 * the round's clock, the scores and the chat, and its online controller is given the cameras, the
 * spawn points, the rewards and the animal spawners. The level's land and wildlife must be in the
 * scene beforehand, since some of these are looked up there. The screen is built only when the
 * room has its components, and the pick-ups follow.
 */
#include "content/levels/online_hunt.h"

#include "content/levels/hunt.h"
#include "content/levels/pick_ups.h"
#include "content/screens/online/online_screen.h"
#include "content/templates/network_player_template.h"
#include "content/templates/player_template.h"
#include "hunt/cameras/preview_camera.h"
#include "hunt/game_controller.h"
#include "hunt/hud/fps_canvas.h"
#include "hunt/layers.h"
#include "hunt/player/player_controller.h"
#include "hunt/wildlife/animal_spawner.h"
#include "online/chat/chat_ui.h"
#include "online/chat/online_log.h"
#include "online/network/zq_photon_callbacks.h"
#include "online/players/heat_look.h"
#include "online/room/online_settings.h"
#include "online/room/round.h"
#include "online/room/spawn_manager.h"
#include "online/room/zq_online_controller.h"
#include "online/room/zq_room_controller.h"
#include "platform/core/format.h"
#include "platform/scene/resources.h"
#include "platform/ui/canvas.h"
#include "platform/vehicle/chase_camera.h"

namespace tarvik {
namespace {

/// The ids of the views that every level has. A level's own begin at 100.
enum SceneView { kRoomView = 1, kSpawnView, kPickUpView };

SpawnManager& AddSpawnPoints(const HuntSite& site) {
  SceneObject& root = SceneObject::Create("Spawns");
  root.Add<NetworkView>(kSpawnView);
  SpawnManager& manager = root.Add<SpawnManager>();
  manager.PlayerTemplate = Resources::LoadTemplate(kNetworkPlayer);
  manager.checkLayers = {Layer::NetworkPlayer, Layer::Car};
  for (const HuntSite::Start& start : site.onlineStarts) {
    // The count is read before the child is added, so sixteen starts are named from "Point 00" to
    // "Point 15".
    SceneObject& point =
        root.AddChild(Format("Point {0:00}", root.ChildCount())).SetWorldPose(start.player);
    // The site's places lie on the ground, so the car's is raised by 0.3 metres to begin clear of
    // it.
    point.AddChild("Car").SetPosition(start.car + kUp * 0.3f);
    point.Add<zq_SpawnPoint>();
  }
  return manager;
}

SceneObject& AddRoomCamera(const HuntSite& site) {
  SceneObject& object = SceneObject::Create("RoomCamera");
  AddWorldCamera(object);
  object.Add<zq_CameraIdentity>();
  PreviewCamera& orbit = object.Add<PreviewCamera>();
  // The orbit is given an object to circle, and no hunter exists yet, so a marker is set four
  // metres above the start.
  orbit.spawn = SceneObject::Create("Camp").SetPosition(site.start.player.position + kUp * 4.f);
  orbit.distance = 26;
  orbit.height = 12;
  return object;
}

}  // namespace

void BuildOnlineHunt(const HuntSite& site, GameController& game, ChaseCamera& carCamera,
                     const HuntScreen& screen) {
  SceneObject& room = SceneObject::Create("Room");
  room.tag = "GameController";
  room.Add<NetworkView>(kRoomView);
  room.Add<zq_PhotonCallbacks>();

  zq_OnlineController& online = room.Add<zq_OnlineController>();
  online.RoomID = site.scene;
  online.ReturnScene = "Garage";
  online.rewards = OnlineSettings::Instance().RewardsOf(site.scene);
  // PlayerController is read when the hunter dies and not now, because he joins after the level is
  // built.
  game.onPlayerDead.Add(game, [](GameController& self) { self.PlayerController->OnPlayerDead(); });
  // Until there is a hunter to control.
  game.fpsCanvas->Object().SetActive(false);
  online.WorldCanvas = SceneObject::Create("NameTags").Add<Canvas>(Canvas::Space::World).Object();
  online.RoomCamera = AddRoomCamera(site);
  online.CarCamera = carCamera;
  online.spawnManager = AddSpawnPoints(site);
  // The two refer to each other: the controller holds the spawn manager, and the manager reports
  // back to it.
  online.spawnManager->GameController = online;
  // The search finds only the spawners that are in the scene by now.
  online.animalSpawners = FindAll<AnimalSpawner>();
  carCamera.Object().Add<zq_CameraIdentity>();
  // As a child of the camera, the point stays 40 metres ahead whichever way the camera turns.
  carCamera.Object().AddChild("LookPoint", kForward * 40.f).Add<HeatLook>();

  zq_RoundTime& clock = room.Add<zq_RoundTime>();
  clock.RoundDuration = OnlineSettings::Instance().roundSeconds;
  // Switched off, so that building the level does not set the round's time running.
  clock.SetEnabled(false);
  room.Add<zq_RoomController>();
  room.Add<Scores>();
  room.Add<zq_ChatRoom>();
  room.Add<zq_LogTextManager>();
  BuildOnlineScreen(screen, game, room);
  // This view has the id 3, after 1 for the room and 2 for the spawn points. Two views must not
  // share one.
  AddPickUps(kPickUpView);
}

}  // namespace tarvik
