/*
 * The owner streams its world pose, and every other copy closes part of the gap to the last one
 * read in each frame. A copy stays put until a pose has arrived.
 */
#include "online/world/zq_sync_object.h"

#include "online/network/zq_photon_callbacks.h"

namespace tarvik {

void zq_SyncObject::OnEnable() {
  if (const auto hub = zq_PhotonCallbacks::Instance())
    hub->OnMasterClientSwitchedEvent.Add(this, &zq_SyncObject::OnMasterChanged);
}

void zq_SyncObject::OnDisable() {
  if (const auto hub = zq_PhotonCallbacks::Instance()) hub->Forget(*this);
}

void zq_SyncObject::OnStart() {
  NetworkView& view = Object().GetOrAdd<NetworkView>();
  // A view that observes this already keeps its own stream mode.
  if (view.IsObserving(*this)) return;
  view.Observe(*this);
  view.streamMode = StreamMode::OnChange;
}

void zq_SyncObject::OnWriteStream(StreamWriter& stream) {
  // What an earlier owner said no longer holds when the object passes on again.
  ReceiveData = false;
  // Position first, then rotation, the order in which `OnReadStream` takes them.
  stream.Write(Object().Position(), Object().Rotation());
}

void zq_SyncObject::OnReadStream(StreamReader& stream, const MessageInfo& /*info*/) {
  stream.Read(originPos, originRot);
  ReceiveData = true;
}

void zq_SyncObject::OnFrame() {
  if (isMine() || !ReceiveData) return;
  // At 15 and a frame of 0.02 s, this is 0.3 of the remaining gap.
  const float share = Time::Delta() * LerpMovement;
  Object().SetWorldPose(
      {Lerp(Object().Position(), originPos, share), Lerp(Object().Rotation(), originRot, share)});
}

void zq_SyncObject::OnMasterChanged(RoomPlayerPtr newMaster) {
  if (TakeMaster && newMaster->isLocal) View()->RequestOwnership();
}

}  // namespace tarvik
