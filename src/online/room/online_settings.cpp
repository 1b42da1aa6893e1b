/*
 * Reads the round's length and the reward tables from JSON, with zero as the lower limit for the
 * length and for each amount. RewardsOf returns a copy, so a caller may change his list without
 * touching the settings.
 */
#include "online/room/online_settings.h"

#include "platform/core/service.h"
#include "platform/storage/json.h"

namespace tarvik {

OnlineSettings::OnlineSettings() {
  const Json json = Json::LoadAsset("Hunting/Online.json");
  json.AllowOnly({"roundSeconds", "rewards"});
  roundSeconds = json["roundSeconds"].AtLeast(0).As<int>();
  for (const auto& [level, table] : json["rewards"].Fields())
    rewards[level] = table.List([](const Json& money) { return money.AtLeast(0).As<int>(); });
}

const OnlineSettings& OnlineSettings::Instance() { return Service<OnlineSettings>(); }

std::vector<int> OnlineSettings::RewardsOf(std::string_view level) const {
  const auto found = rewards.find(level);
  return found == rewards.end() ? std::vector<int>{} : found->second;
}

}  // namespace tarvik
