/*
 * Builds the advert settings from JSON, starting from the defaults in the struct, and picks the
 * links that belong to the build's store. The switch for interstitials is no part of that asset:
 * it lives in `PlayerInfo`, so it can change while the settings stay constant.
 */
#include "progression/ads/ads_settings_v2.h"

#include "data/catalogs/common_settings.h"
#include "data/save/player_info.h"

namespace tarvik::Drumo {
namespace {

// The key in the player's saved data. Under another name a stored choice would no longer be found,
// and adverts would count as switched on.
constexpr std::string_view kSwitchName = "ads_enabled";

/// In the order of their enumerations.
const std::vector<std::string_view> kTypeNames{"OmbrelAds", "AdColony", "Chartboost", "USE_ORDER"};
// A name's position becomes the `Market` value: "AppStore" is found at 2, which is
// `Market::AppStore`. Reordering one list without the other would send players to the wrong store.
const std::vector<std::string_view> kMarketNames{"GooglePlay", "Amazon", "AppStore"};

AdsSettingsV2::AdColonyConfig ReadConfig(const Json& json) {
  if (!json.Exists()) return {};
  json.AllowOnly({"appId", "zone", "zoneV4VC"});
  // Filled by position, so the order must match the members of `AdColonyConfig`.
  return {json["appId"].Or(""), json["zone"].Or(""), json["zoneV4VC"].Or("")};
}

// `links` must come in the order of `Market`: Amazon is 1 and takes the second. A value past the
// list gives an empty string. The result is a copy, as the list is gone once the caller's
// expression ends.
std::string OfMarket(Market market, std::initializer_list<std::string> links) {
  const auto index = static_cast<size_t>(market);
  return index < links.size() ? links.begin()[index] : "";
}

}  // namespace

std::string_view NameOf(AdShowingType type) {
  const auto index = static_cast<size_t>(type);
  // `USE_ORDER` has a name too, at 3; a value cast from 4 or more reads "unknown" instead of
  // running past the list.
  return index < kTypeNames.size() ? kTypeNames[index] : "unknown";
}

const AdsSettingsV2& AdsSettingsV2::Instance() {
  return SettingsAsset<AdsSettingsV2>(RESOURCE_NAME);
}

AdsSettingsV2 AdsSettingsV2::FromJson(const Json& json) {
  // A new setting needs its key here as well as a read below.
  json.AllowOnly({"AdsShowOrder",
                  "market",
                  "pubLinkGP",
                  "pubLinkAmazon",
                  "pubLinkAppStore",
                  "appLinkGP",
                  "appLinkAmazon",
                  "appLinkAppStore",
                  "googlePlayConfig",
                  "amazonConfig",
                  "appStoreConfig",
                  "ombrelAdsProjectId",
                  "ombrelAdsZone",
                  "ombrelAdsZoneV4VC",
                  "ombrelAdsTestMode",
                  "adsInMainMenu",
                  "adsInGarage",
                  "adsInLoading",
                  "adsAtPause",
                  "adsAtMissionEnd",
                  "adsInGame",
                  "delayBetweenAds",
                  "loggingEnabled",
                  "supportEmail",
                  "houseInterstitialSeconds",
                  "houseVideoSeconds"});
  AdsSettingsV2 settings;
  if (const Json order = json["AdsShowOrder"]; order.Exists()) {
    // The manager indexes this list and divides by its size, hence `NotEmpty`. Names turn into
    // values by position: "Chartboost", "OmbrelAds" gives 2, 0. Without the key the default three
    // stay.
    settings.AdsShowOrder = order.NotEmpty().List(
        [](const Json& name) { return static_cast<AdShowingType>(name.IndexAmong(kTypeNames)); });
  }
  if (json["market"].Exists())
    settings.market = static_cast<Market>(json["market"].IndexAmong(kMarketNames));
  json["pubLinkGP"].ReadInto(settings.pubLinkGP);
  json["pubLinkAmazon"].ReadInto(settings.pubLinkAmazon);
  json["pubLinkAppStore"].ReadInto(settings.pubLinkAppStore);
  json["appLinkGP"].ReadInto(settings.appLinkGP);
  json["appLinkAmazon"].ReadInto(settings.appLinkAmazon);
  json["appLinkAppStore"].ReadInto(settings.appLinkAppStore);
  json["ombrelAdsProjectId"].ReadInto(settings.ombrelAdsProjectId);
  json["ombrelAdsZone"].ReadInto(settings.ombrelAdsZone);
  json["ombrelAdsZoneV4VC"].ReadInto(settings.ombrelAdsZoneV4VC);
  json["ombrelAdsTestMode"].ReadInto(settings.ombrelAdsTestMode);
  json["adsInMainMenu"].ReadInto(settings.adsInMainMenu);
  json["adsInGarage"].ReadInto(settings.adsInGarage);
  json["adsInLoading"].ReadInto(settings.adsInLoading);
  json["adsAtPause"].ReadInto(settings.adsAtPause);
  json["adsAtMissionEnd"].ReadInto(settings.adsAtMissionEnd);
  json["adsInGame"].ReadInto(settings.adsInGame);
  json["loggingEnabled"].ReadInto(settings.loggingEnabled);
  json["supportEmail"].ReadInto(settings.supportEmail);
  // Zero is allowed and means that the gate opens again within a frame or so, whereas the two
  // lengths below must be more than zero.
  json["delayBetweenAds"].AtLeast(0).ReadInto(settings.delayBetweenAds);
  json["houseInterstitialSeconds"].Positive().ReadInto(settings.houseInterstitialSeconds);
  json["houseVideoSeconds"].Positive().ReadInto(settings.houseVideoSeconds);
  settings.googlePlayConfig = ReadConfig(json["googlePlayConfig"]);
  settings.amazonConfig = ReadConfig(json["amazonConfig"]);
  settings.appStoreConfig = ReadConfig(json["appStoreConfig"]);
  return settings;
}

// With nothing stored the default of 1 applies, so interstitials are on until switched off.
bool AdsSettingsV2::AdsEnabled() { return PlayerInfo::GetInt(kSwitchName, 1) == 1; }
void AdsSettingsV2::SetAdsEnabled(bool enabled) { PlayerInfo::SetFlag(kSwitchName, enabled); }

std::string AdsSettingsV2::DeveloperURL() const {
  return OfMarket(market, {pubLinkGP, pubLinkAmazon, pubLinkAppStore});
}
std::string AdsSettingsV2::AppMarketURL() const {
  return OfMarket(market, {appLinkGP, appLinkAmazon, appLinkAppStore});
}

}  // namespace tarvik::Drumo
