/*
 * Answers questions about ownership and the connection for networked components, and finds player
 * objects and shared scene objects. Source and GameManager search on first use and keep a hit;
 * after a miss the next call searches again.
 */
#include "online/network/zq_photon_helper.h"

#include "online/network/zq_photon_extensions.h"
#include "platform/audio/audio_source.h"
#include "platform/core/log.h"

namespace tarvik {

bool zq_PhotonHelper::MayDestroy(const NetworkView& view) {
  // IsPaused reads a missing owner as not paused, so being master is not enough for an ownerless
  // view.
  return view.IsMine() || (IsMaster() && zq_PhotonExtensions::IsPaused(view.Owner()));
}

bool zq_PhotonHelper::isMine() const {
  const Ref<NetworkView> view = View();
  return !view || view->IsMine();
}

std::string zq_PhotonHelper::LocalName() {
  return isConnected() ? Net().LocalPlayer()->nickname : "None";
}

Ref<SceneObject> zq_PhotonHelper::FindPlayerRoot(int view) {
  const Ref<NetworkView> found = FindPlayerView(view);
  return found ? &found->Object() : nullptr;
}

Ref<SceneObject> zq_PhotonHelper::FindPhotonPlayer(const RoomPlayerPtr& player) {
  if (!player) return {};
  for (const Ref<NetworkView>& view : FindAll<NetworkView>()) {
    // Nicknames can repeat, so ownership decides first; the search by name below may give another
    // player's object.
    if (view->Owner() == player && view->Object().name == player->nickname) return view->Object();
  }
  return FindByName(player->nickname);
}

Ref<AudioSource> zq_PhotonHelper::Source() {
  if (!_source) _source = Object().Get<AudioSource>();
  return _source;
}

Ref<SceneObject> zq_PhotonHelper::GameManager() {
  if (!_gameController) _gameController = FindByTag("GameController");
  return _gameController;
}

void zq_PhotonHelper::NewPhotonEvent(int id, const NetValue& content, CallTarget target) {
  Net().SendEvent(id, content, target);
}

void zq_PhotonHelper::SetRoomActive(bool active) {
  if (!isConnected())
    return Log::Error("Photon helper try SetRoomActive but there is no connection");
  Net().SetRoomAccess(active, active);
}

}  // namespace tarvik
