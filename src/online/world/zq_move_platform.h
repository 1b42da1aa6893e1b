#pragma once

#include <vector>

#include "online/network/streamed_position.h"
#include "online/network/zq_photon_helper.h"

namespace tarvik {

/// A platform that travels between stops and carries the local walker who stands in its trigger.
/// The owner of its view drives it, and the others follow.
class zq_MovePlatform : public zq_PhotonHelper {
 public:
  struct PositionInfo {
    Vec3 Position = kZero;  ///< in the parent's space
    float Speed = 1;        ///< metres a second on the way there
    float DelayToNext = 0;  ///< seconds that it waits there
  };

  /// At least one. The place where it starts is put before them.
  std::vector<PositionInfo> Positions;
  bool PingPong = false;  ///< back and forth rather than in a loop
  bool Sync = true;
  int CurrentPosition = 0;  ///< the stop that it is bound for

  const PositionInfo& GetCurrentPosition() const { return Positions.at(CurrentPosition); }
  void GoToNext();

  void OnTriggerEnter(Collider& other) override;
  void OnTriggerExit(Collider& other) override;

 private:
  void OnCreate() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnStart() override;
  void OnFrame() override;
  void OnWriteStream(StreamWriter& stream) override;
  void OnReadStream(StreamReader& stream, const MessageInfo& info) override;
  void OnMasterChanged(RoomPlayerPtr newMaster);
  bool IsDrivenHere() const { return !Sync || isMine() || (force && IsMaster()); }
  Routine Travel();

  Routine travel;
  bool force = false;  ///< a new master drives it before the room has made it his
  bool isForward = true;
  Ref<SceneObject> CurrentLocalPlayer;
  StreamedPosition place;
};

}  // namespace tarvik
