#pragma once

#include "platform/net/network_view.h"

namespace tarvik {

/// Clears an abandoned car out of a room: it smokes, burns and blows up, at the same moments on
/// every client.
class CarDestroyTimer : public NetworkBehaviour {
 public:
  // Seconds, each counted from the one before.
  static constexpr float SmokeTime = 45;
  static constexpr float FireTime = 10;
  static constexpr float ExplosionTime = 5;

  Ref<SceneObject> smokeParticles;
  Ref<SceneObject> fireParticles;

  bool CanBeDestroyed = false;  ///< the player it was made for has left or died

  /// Starts or stops it for the room. A car that burns is past saving.
  void SetTime(bool start);
  void SyncState(const RoomPlayerPtr& newPlayer);
  /// What is left of a wait after `lag`, which is used up by as much.
  static float LagOffset(float time, float& lag);

 private:
  void OnCreate() override;
  void OnDisable() override { StopAllRoutines(); }
  void SetTimeRemote(bool start, double since);
  Routine DestroyCar(float timeLag);

  double startTime = 0;  ///< network time
  bool isActive = false;
  bool isFire = false;
};

}  // namespace tarvik
