/*
 * Filters trigger contacts by layer and, online, by whether they come from the local player, then
 * raises the event that the caller passed in.
 */
#include "hunt/utility/trigger_events.h"

#include "data/save/game_data.h"
#include "hunt/player/player_controller.h"
#include "platform/core/log.h"
#include "platform/physics/collider.h"
#include "vehicles/car/vehicle_manager.h"

namespace tarvik {
namespace {

bool BelongsToLocalPlayer(const SceneObject& object) {
  Ref<PlayerController> player = object.Get<PlayerController>();
  // A player component on the collider's own object wins; the car's is used only without one.
  if (const auto car = object.GetInParents<VehicleManager>(); car && !player) player = car->Player;
  return player && player->IsLocal;
}

}  // namespace

void TriggerEvents::Report(const Event<>& event, std::string_view what, Collider& other) {
  const SceneObject& object = other.Object();
  if (!mask.Contains(object.Layer())) return;
  // Logged before the ownership test, so online the log also shows contacts that raise nothing.
  if (logCollisions) Log::Info("{0}. self: {1} collision {2}", what, Object().name, object.name);
  if (!GameData::IsOnline() || BelongsToLocalPlayer(object)) event.Raise();
}

}  // namespace tarvik
