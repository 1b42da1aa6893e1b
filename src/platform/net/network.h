#pragma once

#include "platform/net/room_client.h"
#include "platform/scene/scene_object.h"

namespace tarvik {

class NetworkView;

/// The game's room client: it runs with the engine's frames and keeps the scene's networked objects
/// in step with the room. Until it connects it costs nothing and sends nothing.
class Network : public RoomClient {
 public:
  Network();

  /// Connects to the server of the launch options, else to the one of the settings, else to the one
  /// on this machine, which is started when it is not running.
  void Connect(const std::string& gameVersion);

  /// Creates the template of that resource path on every client, owned by this player and gone when
  /// he leaves. Its root needs a `NetworkView`. None, with a logged error, outside a room.
  Ref<SceneObject> Instantiate(const std::string& templatePath, const Pose& pose,
                               const NetValues& data = {});
  /// The same for an object that belongs to the room; only the master may.
  Ref<SceneObject> InstantiateForRoom(const std::string& templatePath, const Pose& pose,
                                      const NetValues& data = {});
  /// Destroys the object for everyone, if this client controls it or is the master. An object that
  /// no room knows is simply destroyed.
  void Destroy(Ref<SceneObject> object);
  /// Destroys every created object that `player` owns; for the master or the player himself.
  void DestroyObjectsOf(const RoomPlayer& player);

  Ref<NetworkView> FindView(int id) const;

 private:
  friend class NetworkView;

  void Register(NetworkView& view);
  std::vector<Ref<NetworkView>> LivingViews();
  Ref<SceneObject> Create(const std::string& templatePath, const Pose& pose, const NetValues& data,
                          bool belongsToRoom);
  void Receive();
  void Send();
  void WriteStreams();
  void RefreshStreams();
  void OnSpawned(const SpawnedObject& spawned);
  void OnDespawned(int id);
  void OnCall(int id, const std::string& name, const NetValues& arguments, const MessageInfo& info);
  void OnStream(const StreamSample& sample, const MessageInfo& info);
  void DestroySpawnedObjects();

  std::map<int, Ref<NetworkView>> views;
  double untilStreamTick = 0;  ///< seconds
};

/// The one `Network` of this run.
Network& Net();

}  // namespace tarvik
