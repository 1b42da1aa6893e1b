#include "online/room/online_settings.h"

#include "platform/core/service.h"
#include "platform/storage/json.h"

namespace tarvik {

OnlineSettings::OnlineSettings() {
  const Json json = Json::LoadAsset("Hunting/Online.json");
  json.AllowOnly({"roundSeconds", "rewards"});
  roundSeconds = json["roundSeconds"].AtLeast(0).As<int>();
  rewards = json["rewards"].ListOf<int>();
}

const OnlineSettings& OnlineSettings::Instance() { return Service<OnlineSettings>(); }

}  // namespace tarvik
