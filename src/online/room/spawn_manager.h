#pragma once

#include "online/players/team.h"
#include "platform/net/network_view.h"

namespace tarvik {

class zq_OnlineController;

/// A place where a player may appear. Its first child is the place of his car.
class zq_SpawnPoint : public Component {
 public:
  Team team = Team::Default;

  Vec3 CarSpawnPosition() const { return Object().Child(0).Position(); }

 private:
  void OnCreate() override;
  void OnDestroy() override;
};

/// Creates the local player at a free spawn point, and has the master make his car. Everybody else
/// waits until the master has spawned.
class SpawnManager : public NetworkBehaviour {
 public:
  static constexpr float Wait = 2;     ///< seconds between looks at whether the master has spawned
  static constexpr float Radius = 10;  ///< metres round a point that must be clear

  Template PlayerTemplate;  ///< peers find it by its name
  LayerMask checkLayers;
  Ref<zq_OnlineController> GameController;

  /// `player` is his last body, if he still has one. It replaces a spawn that is still waiting.
  void SpawnPlayer(Ref<SceneObject> player);
  void RegisterSpawnPoint(zq_SpawnPoint& point) { SpawnPoints.push_back(point); }
  void UnRegisterSpawnPoint(zq_SpawnPoint& point) {
    std::erase(SpawnPoints, Ref<zq_SpawnPoint>(point));
  }
  bool IsPointOccupy(const zq_SpawnPoint& point) const;
  /// His own point, else the one a row further on, else the last free one; none without any.
  Ref<zq_SpawnPoint> ChoosePoint(int index);

 private:
  void OnCreate() override;
  void OnDisable() override { StopAllRoutines(); }

  Routine Spawn(Ref<SceneObject> oldPlayer);
  void SpawnLocalPlayer(Ref<SceneObject> oldPlayer, const Pose& pose);
  void InstantiateCar(const std::string& id, Vec3 position, Quat rotation, int owner,
                      const MessageInfo& info);

  std::vector<Ref<zq_SpawnPoint>> SpawnPoints;
  bool isRespawn = false;
};

}  // namespace tarvik
