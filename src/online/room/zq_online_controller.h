#pragma once

#include "online/network/zq_photon_helper.h"

namespace tarvik {

class AnimalSpawner;
class Camera;
struct Car;
class ChaseCamera;
class GameController;
class GameUIHolder;
class PlayerController;
class SpawnManager;
class VehicleManager;

/// Plays a level in a room: it connects, finds or makes a room for the level, has the local player
/// spawned and respawned, pays him by his place when the round ends, and returns to the menu. A
/// level that is loaded in a room already, as a lobby does, goes on in that room.
class zq_OnlineController : public zq_PhotonHelper {
 public:
  static constexpr int MaxPlayers = 8;
  static constexpr std::string_view RoomFormat = "Room {0}";
  static constexpr std::string_view JoinedFormat = "{0} joined to the game";
  static constexpr std::string_view LeaveFormat = "{0} Left of room";

  std::string RoomID;  ///< the level's scene
  std::string ReturnScene;
  std::vector<int> rewards;      ///< money for the first place, the second and so on
  Ref<SceneObject> WorldCanvas;  ///< holds the name tags
  Ref<SceneObject> RoomCamera;   ///< shown while the local player is not alive
  Ref<ChaseCamera> CarCamera;
  Ref<SpawnManager> spawnManager;
  std::vector<Ref<AnimalSpawner>> animalSpawners;

  Ref<SceneObject> m_Player;
  Ref<VehicleManager> VehicleToEnter;
  Ref<Car> CurrentCar;  ///< the one he last drove

  static Ref<zq_OnlineController> Instance();
  static std::string NewRoomName();
  /// What a new room for that level is made with.
  static RoomOptions RoomFor(const std::string& scene);
  /// The camera that name tags face. Of the living cameras that were offered, the deepest holds.
  Ref<Camera> CameraRendered();
  void SetCameraRendered(Camera& camera);

  /// Spawns the local player, in place of his last body.
  void OnJoinRoom();
  void OnSpawnLocalPlayer(PlayerController& player);
  void PlayerDead();
  void DestroyPlayer() { NetworkDestroy(m_Player); }
  void FlashlightState(bool isActive);
  void TimeGameOver();

 private:
  void OnCreate() override;
  void OnEnable() override;
  void OnStart() override;
  void OnDisable() override;
  void OnApplicationPause(bool pause) override;

  void OnConnecedToMaster() { Net().JoinLobby(); }
  void OnJoinedLobby();
  static void SendStartSettings();
  void JoinRoom();
  void OnFailJoinRoom();
  void CreateRoom();
  void OnPhotonPlayerDisconnected(RoomPlayerPtr player);
  void OnMasterClientSwitched(RoomPlayerPtr newMaster);
  void OnDisconnected();
  void OnLeftRoom();
  void StartAnimals();
  Routine Respawn();

  static inline Ref<zq_OnlineController> instance;
  Ref<GameUIHolder> UIHolder;
  Ref<GameController> gameController;
  Ref<Camera> cameraRender;
  Routine respawn;
  int connectTry = 0;
  bool animalsStarted = false;
  bool isRoundOver = false;
};

/// Offers its camera to the controller as the one that name tags face.
class zq_CameraIdentity : public Component {
 public:
  Ref<Camera> m_Camera;  ///< the one beside it when none is set

 private:
  void OnEnable() override;
};

}  // namespace tarvik
