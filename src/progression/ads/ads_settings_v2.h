#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace tarvik {

class Json;

namespace Drumo {

enum class AdShowingType {
  OmbrelAds,
  AdColony,  ///< has no client, and so never an advert
  Chartboost,
  USE_ORDER,  ///< whichever has one, beginning with the one whose turn it is
};

/// The store that a build is for.
enum class Market { GooglePlay, Amazon, AppStore };

std::string_view NameOf(AdShowingType type);

/// How adverts are shown, and where the game and its maker are found in each store.
struct AdsSettingsV2 {
  struct AdColonyConfig {
    std::string appId;
    std::string zone;
    std::string zoneV4VC;
  };

  static constexpr std::string_view RESOURCE_NAME = "AdsSettings";

  /// Never empty.
  std::vector<AdShowingType> AdsShowOrder{AdShowingType::OmbrelAds, AdShowingType::AdColony,
                                          AdShowingType::Chartboost};
  Market market = Market::GooglePlay;
  std::string pubLinkGP, pubLinkAmazon, pubLinkAppStore;  ///< the maker's pages
  std::string appLinkGP, appLinkAmazon, appLinkAppStore;  ///< the game's pages
  AdColonyConfig googlePlayConfig, amazonConfig, appStoreConfig;
  std::string ombrelAdsProjectId;
  std::string ombrelAdsZone = "video";              ///< the placement of interstitials
  std::string ombrelAdsZoneV4VC = "rewardedVideo";  ///< and of rewarded videos
  bool ombrelAdsTestMode = false;
  // Notes of where adverts belong; each scene's `AdsShower` is what decides.
  bool adsInMainMenu = false;
  bool adsInGarage = false;
  bool adsInLoading = false;
  bool adsAtPause = false;
  bool adsAtMissionEnd = false;
  bool adsInGame = false;
  float delayBetweenAds = 0;  ///< seconds of play before the first interstitial and between two
  bool loggingEnabled = false;
  std::string supportEmail;  ///< where an unhappy player writes to
  // Real seconds that the game's own advert plays, which the networks serve. A rewarded video is as
  // long as one of a real network, so that watching them is no quicker a way to money than hunting.
  float houseInterstitialSeconds = 5;
  float houseVideoSeconds = 30;

  static const AdsSettingsV2& Instance();
  static AdsSettingsV2 FromJson(const Json& json);

  /// The stored switch for interstitials; rewarded videos ignore it.
  static bool AdsEnabled();
  static void SetAdsEnabled(bool enabled);

  std::string DeveloperURL() const;
  std::string AppMarketURL() const;
  bool IsMarketUsingOmbrelAds() const {
    return market == Market::GooglePlay || market == Market::AppStore;
  }
};

}  // namespace Drumo
}  // namespace tarvik
