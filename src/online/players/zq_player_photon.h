#pragma once

#include "online/network/zq_photon_helper.h"

namespace tarvik {

/// One template serves the local player and the copies of the others; this takes away what belongs
/// to the other side.
class zq_PlayerPhoton : public zq_PhotonHelper {
 public:
  std::vector<Ref<Component>> Local_DisabledScripts;  ///< removed from the local copy
  std::vector<Ref<Component>> Remote_DisabledScripts;
  std::vector<Ref<Collider>> Remote_DisabledColliders;
  Ref<SceneObject> LocalObject;   ///< the first-person rig
  Ref<SceneObject> RemoteObject;  ///< the body that others see

  bool isLocalPlayer() const { return isMine(); }

 private:
  void OnCreate() override;
};

}  // namespace tarvik
