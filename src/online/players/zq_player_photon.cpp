/*
 * Settles a copy once, at creation, by who owns it: the local player's copy loses its listed
 * scripts for good, while on another player's copy scripts and colliders are switched off but stay
 * attached.
 */
#include "online/players/zq_player_photon.h"

#include "platform/physics/collider.h"

namespace tarvik {

void zq_PlayerPhoton::OnCreate() {
  if (isMine()) {
    Object().name = LocalName();
    Object().tag = "Player";
    for (Component& script : Local_DisabledScripts) {
      script.SetEnabled(false);
      script.DestroyComponent();
    }
    RemoteObject->SetActive(false);
  } else {
    Object().tag = "NetworkPlayer";
    for (Component& script : Remote_DisabledScripts) script.SetEnabled(false);
    for (Collider& collider : Remote_DisabledColliders) collider.SetEnabled(false);
    LocalObject->SetActive(false);
  }
}

}  // namespace tarvik
