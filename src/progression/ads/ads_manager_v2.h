#pragma once

#include <functional>

#include "platform/services/ad_networks.h"
#include "progression/ads/ads_settings_v2.h"

namespace tarvik::Drumo {

/// Shows interstitials, never more often than the settings allow, and rewarded videos, from the
/// networks in turn. The first one lives for the whole run; a later one destroys its object.
class AdsManagerV2 : public Component, public PlacementListener {
 public:
  using VoidDelegate = std::function<void()>;

  static Ref<AdsManagerV2> Instance() { return instance; }
  static const AdsSettingsV2& Settings() { return AdsSettingsV2::Instance(); }
  static AdsManagerV2& CreateManager();
  static Event<>& onRewardWatched();
  /// The second network's video was closed, watched or not, or could not be loaded.
  static Event<>& onRewardWatchFail();

  /// The network whose turn it is.
  AdShowingType CurrentAdType() const { return Settings().AdsShowOrder[currentAdTypeIndex]; }

  /// Asks for an interstitial. True when one counts as shown, as it does with adverts switched off.
  bool ShowAd(AdShowingType ad);
  /// True when a video was started.
  bool ShowRewardedVideo(AdShowingType ad);
  /// `success` runs once, if the video is watched to its end. The screen that asked may be gone by
  /// then, so it must hold `Ref`s and check them.
  bool ShowRewardedVideoWithCallback(AdShowingType ad, VoidDelegate success);
  void ShowMoreGames();

 private:
  void OnCreate() override;
  void OnEnable() override;
  void OnStart() override;
  void OnFrame() override;
  void OnDisable() override;

  void OnInitializationComplete() override;
  void OnInitializationFailed(const std::string& error, const std::string& message) override;
  void OnOmbrelAdsAdLoaded(const std::string& placementId) override;
  void OnOmbrelAdsFailedToLoad(const std::string& placementId, const std::string& error,
                               const std::string& message) override;
  void OnOmbrelAdsShowFailure(const std::string& placementId, const std::string& error,
                              const std::string& message) override;
  void OnOmbrelAdsShowStart(const std::string& placementId) override;
  void OnOmbrelAdsShowClick(const std::string& placementId) override;
  void OnOmbrelAdsShowComplete(const std::string& placementId, AdEnding ending) override;

  void Chartboost_didInitialize(bool status);
  void didDismissInterstitial();
  void didDismissRewardedVideo();
  void didCloseRewardedVideo() { OnRewardFail(); }
  void didCompleteRewardedVideo() { RewardUser(); }
  void didFailToLoadRewardedVideo() { OnRewardFail(); }

  bool StartInterstitial(AdShowingType ad);
  bool StartVideo(AdShowingType ad);
  /// Asks the networks, the current one first, until one shows something.
  bool TryInOrder(bool (AdsManagerV2::*show)(AdShowingType));
  void RewardUser();
  void OnRewardFail() { onRewardWatchFail().Raise(); }
  void ResetAdsTimer();
  void ShutGate();
  void NextAdType();

  static inline Ref<AdsManagerV2> instance;
  PlacementNetwork ombrelAds;
  Ref<CachingNetwork> secondNetwork;
  size_t currentAdTypeIndex = 0;
  bool itsTimeToShowAds = true;
  double adsTimer = 0;  ///< seconds until it is
  VoidDelegate tempRewardWatchedDelegate;
  bool ombrelAdsZoneIsReady = false;
  bool ombrelAdsZoneV4VCIsReady = false;
};

/// For buttons that open the store's pages.
class AdsV2Helper : public Component {
 public:
  void OpenMarketPage();
  void OpenDeveloperPage();
};

}  // namespace tarvik::Drumo
