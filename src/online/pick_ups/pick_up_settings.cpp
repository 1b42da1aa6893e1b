/*
 * Turns the pick-up asset into a list of groups, naming the keys it accepts and the range of every
 * number on the way.
 */
#include "online/pick_ups/pick_up_settings.h"

#include "platform/core/service.h"
#include "platform/storage/json.h"

namespace tarvik {

PickUpSettings::PickUpSettings() {
  const Json json = Json::LoadAsset("Hunting/PickUps.json");
  // The order in the asset is kept in `groups`. A `shown` of 0 is within range, whereas `amount`
  // must be at least 1.
  groups = json.AllowOnly({"groups"})["groups"].List([](const Json& group) {
    group.AllowOnly({"type", "amount", "shown", "respawnSeconds"});
    return Group{
        group["type"].OneOf<PickUpObjectType>(
            {{"Money", PickUpObjectType::Money}, {"RifleAmmo", PickUpObjectType::RifleAmmo}}),
        group["amount"].Between(1, 100'000).As<int>(), group["shown"].Between(0, 1000).As<int>(),
        group["respawnSeconds"].AtLeast(0).As<float>()};
  });
}

const PickUpSettings& PickUpSettings::Instance() { return Service<PickUpSettings>(); }

}  // namespace tarvik
