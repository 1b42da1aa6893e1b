#pragma once

#include "online/network/zq_photon_helper.h"

namespace tarvik {

/// Keeps the copies of a loose object where its owner has it.
class zq_SyncObject : public zq_PhotonHelper {
 public:
  float LerpMovement = 15;  ///< share of the gap that a copy closes in a second
  bool TakeMaster = true;   ///< a new master takes it over

 private:
  void OnEnable() override;
  void OnDisable() override;
  void OnStart() override;
  void OnFrame() override;
  void OnWriteStream(StreamWriter& stream) override;
  void OnReadStream(StreamReader& stream, const MessageInfo& info) override;
  void OnMasterChanged(RoomPlayerPtr newMaster);

  Vec3 originPos = kZero;
  Quat originRot = kIdentity;
  bool ReceiveData = false;
};

}  // namespace tarvik
