/*
 * Chooses a trailer, creates it at the anchor and, for a game model, joins it to the car's body. A
 * custom trailer id goes before the player's choice, and that before the default.
 */
#include "vehicles/haulage/trailer_spawner.h"

#include "data/save/game_data.h"
#include "data/save/player_info.h"
#include "hunt/events/global_events.h"
#include "platform/core/log.h"
#include "platform/physics/joint.h"
#include "platform/physics/rigidbody.h"
#include "vehicles/sync/kova_photon_network.h"

namespace tarvik {

void TrailerSpawner::OnEnable() {
  if (spawnTrailer && !GameData::IsOnline()) SpawnTrailer(true);
}

std::string TrailerSpawner::trailerId() const {
  if (customTrailer) return customTrailerId;
  const std::string chosen = PlayerInfo::CurrentTrailer().value_or("");
  return chosen.empty() ? defaultId : chosen;
}

void TrailerSpawner::SpawnTrailer(bool gameModel, const std::string& customId) {
  const std::string id = customId.empty() ? trailerId() : customId;
  // Online with an empty id, the state from an earlier lookup is kept; if there is none, the error
  // below ends the call.
  if (!GameData::IsOnline() || !customId.empty())
    TrailerState = CarsSettings::Instance().FindTrailerById(id);
  if (!TrailerState) return Log::Error("Cannot find trailer with id " + id);

  const TemplatePath& recipe =
      gameModel ? TrailerState->objectTemplate : TrailerState->garageTemplate;
  SceneObject& trailer = Instantiate(recipe.Load(), anchor->WorldPose(), spawn);
  if (gameModel) Hitch(trailer);
}

void TrailerSpawner::Hitch(SceneObject& trailer) {
  ConfigurableJoint& joint = trailer.Get<ConfigurableJoint>();
  // With automatic anchoring on, the joint would work out its own connected anchor. The anchor's
  // local position fits because it is a child of the car.
  joint.automaticConnectedAnchor = false;
  joint.connectedBody = Object().GetInParents<Rigidbody>();
  joint.connectedAnchor = anchor->LocalPosition();
  if (GameData::IsOnline()) {
    Object().GetInParents<Kova_PhotonNetwork>()->AddTrailer(trailer, *TrailerState);
  } else {
    GlobalEvents::OnTrailerSpawned(*TrailerState, trailer);
  }
}

}  // namespace tarvik
