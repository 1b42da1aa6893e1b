/*
 * Raises an event here or, by a remote call, on a group of clients; a player entering the trigger
 * asks for the shared way, which offline becomes a local raise.
 */
#include "online/network/zq_photon_event.h"

#include "online/remote_calls.h"
#include "platform/physics/collider.h"

namespace tarvik {

void zq_PhotonEvent::OnCreate() {
  if (View()) View()->On(Calls::RpcInvokeEvent, this, &zq_PhotonEvent::RpcInvokeEvent);
}

void zq_PhotonEvent::OnTriggerEnter(Collider& other) {
  if (m_Trigger == Trigger::OnEnter && other.Object().tag == "Player") Fire(Reach::Shared);
}

void zq_PhotonEvent::Fire(Reach reach) {
  if (!IsEnabled()) return;
  if (reach == Reach::Local || Net().IsOffline()) {
    m_Event.Raise();
  } else {
    View()->Call(Calls::RpcInvokeEvent, m_Target);
  }
}

void zq_PhotonEvent::RpcInvokeEvent() {
  // This client's copy may be disabled although the sender's was not.
  if (IsEnabled()) m_Event.Raise();
}

}  // namespace tarvik
