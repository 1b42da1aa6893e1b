/*
 * Decides whether an advert may be shown and which network shows it, then acts on what the
 * networks report. An interstitial must pass the stored switch and a timed gate; a rewarded video
 * skips both. `USE_ORDER` sends the request back through the same public method for one network
 * after another, until one accepts. The networks' reports load the next advert, and a video
 * watched to its end pays the one waiting reward. `OnEnable` must run before a request, as it sets
 * `secondNetwork`.
 */
#include "progression/ads/ads_manager_v2.h"

#include <array>
#include <utility>

#include "platform/core/log.h"
#include "platform/core/service.h"
#include "platform/services/sharing.h"

namespace tarvik::Drumo {
namespace {

using enum AdShowingType;

constexpr std::string_view kUnavailable = "Video not available";

// Held by `Service` rather than by the manager, so listeners can subscribe before a manager
// exists.
struct RewardEvents {
  Event<> watched;
  Event<> failed;
};

/// Always false, for a request to end with.
bool Refuse(AdShowingType ad, std::string_view reason, std::string_view kind = "(default)") {
  if (AdsManagerV2::Settings().loggingEnabled)
    Log::Error("Cannot show ad {0}. Reason: {1} {2}", NameOf(ad), reason, kind);
  return false;
}

void LogShowing(AdShowingType ad) {
  if (AdsManagerV2::Settings().loggingEnabled)
    Log::Info("Showing ad {0} {1}", NameOf(ad), "(default)");
}

std::string_view NameOf(AdEnding ending) {
  // Indexed by the value of `AdEnding`, so the names must keep its order. The array is a
  // temporary, but the view points at a literal, which outlives it.
  return std::array{"SKIPPED", "COMPLETED", "UNKNOWN"}[static_cast<size_t>(ending)];
}

}  // namespace

AdsManagerV2& AdsManagerV2::CreateManager() {
  return SceneObject::Create("AdsManagerV2").Add<AdsManagerV2>();
}
Event<>& AdsManagerV2::onRewardWatched() { return Service<RewardEvents>().watched; }
Event<>& AdsManagerV2::onRewardWatchFail() { return Service<RewardEvents>().failed; }

void AdsManagerV2::OnCreate() {
  if (instance) return Object().SetActive(false).Destroy();
  instance = this;
  Object().KeepAcrossScenes();
}

void AdsManagerV2::OnEnable() {
  // An object enabled again reuses the network it already has. `OnDisable` takes back each
  // subscription made here, or a second enabling would deliver every report twice.
  secondNetwork = Object().GetOrAdd<CachingNetwork>();
  secondNetwork->onReady.Add(this, &AdsManagerV2::Chartboost_didInitialize);
  secondNetwork->onInterstitialGone.Add(this, &AdsManagerV2::didDismissInterstitial);
  secondNetwork->onVideoGone.Add(this, &AdsManagerV2::didDismissRewardedVideo);
  secondNetwork->onVideoClosed.Add(this, &AdsManagerV2::didCloseRewardedVideo);
  secondNetwork->onVideoWatched.Add(this, &AdsManagerV2::didCompleteRewardedVideo);
  secondNetwork->onVideoUnavailable.Add(this, &AdsManagerV2::didFailToLoadRewardedVideo);
}

void AdsManagerV2::OnDisable() {
  if (!secondNetwork) return;
  CachingNetwork& network = secondNetwork;
  // Apart from the loop below, because this event carries a `bool` and so has another type.
  network.onReady.RemoveAll(this);
  for (Event<>* event : {&network.onInterstitialGone, &network.onVideoGone, &network.onVideoClosed,
                         &network.onVideoWatched, &network.onVideoUnavailable}) {
    event->RemoveAll(this);
  }
}

void AdsManagerV2::OnStart() {
  // The gate starts out open, so without this the first interstitial would not wait.
  ShutGate();
  const AdsSettingsV2& settings = Settings();
  // For Amazon this network is never started, its ready flags stay false and its requests are
  // refused.
  if (!settings.IsMarketUsingOmbrelAds()) return;
  ombrelAds.Initialize(
      {settings.ombrelAdsProjectId, settings.ombrelAdsZoneV4VC, settings.ombrelAdsTestMode},
      {this, Id()});
  ombrelAds.Load(settings.ombrelAdsZone);
  ombrelAds.Load(settings.ombrelAdsZoneV4VC);
}

void AdsManagerV2::OnFrame() {
  if (itsTimeToShowAds) return;
  adsTimer -= Time::Delta();
  // Strictly below zero: with a delay of 1 and frames of 0.25 the timer stands at 0 after four
  // frames, and the gate opens in the fifth. It then stays open until an interstitial is shown.
  itsTimeToShowAds = adsTimer < 0;
}

bool AdsManagerV2::ShowAd(AdShowingType ad) {
  if (!AdsSettingsV2::AdsEnabled()) {
    // Called only for its log line; the answer is true all the same.
    Refuse(ad, "Ads disabled. Check ads settings.");
    return true;
  }
  if (!itsTimeToShowAds) return Refuse(ad, Format("Time to show ad is {0}", adsTimer));
  if (!StartInterstitial(ad)) return false;
  // Reached only on success, so a refused request leaves the gate open and can be repeated at
  // once.
  ResetAdsTimer();
  return true;
}

bool AdsManagerV2::StartInterstitial(AdShowingType ad) {
  if (ad == USE_ORDER) return TryInOrder(&AdsManagerV2::ShowAd);
  if (ad == OmbrelAds && ombrelAdsZoneIsReady) {
    ombrelAds.Show(Settings().ombrelAdsZone);
  } else if (ad == Chartboost && secondNetwork->HasInterstitial()) {
    secondNetwork->ShowInterstitial();
  } else {
    return Refuse(ad, kUnavailable);
  }
  LogShowing(ad);
  return true;
}

bool AdsManagerV2::ShowRewardedVideo(AdShowingType ad) {
  const bool started = StartVideo(ad);
  // Asked for even after a refusal, so that a later request may find a video.
  if (!secondNetwork->HasVideo()) secondNetwork->CacheVideo();
  return started;
}

bool AdsManagerV2::StartVideo(AdShowingType ad) {
  if (ad == USE_ORDER) {
    if (!TryInOrder(&AdsManagerV2::ShowRewardedVideo)) return false;
    // The inner calls name a network and never get here, so a video shown in order moves the turn
    // on by one, and one asked of a named network leaves it alone.
    NextAdType();
    return true;
  }
  if (ad == OmbrelAds && ombrelAdsZoneV4VCIsReady) {
    ombrelAds.Show(Settings().ombrelAdsZoneV4VC);
  } else if (ad == Chartboost && secondNetwork->HasVideo()) {
    secondNetwork->ShowVideo();
  } else {
    return Refuse(ad, kUnavailable, ad == AdColony ? "(default)" : "(rewarded)");
  }
  LogShowing(ad);
  return true;
}

bool AdsManagerV2::TryInOrder(bool (AdsManagerV2::*show)(AdShowingType)) {
  const AdShowingType first = CurrentAdType();
  // Passing `USE_ORDER` back to `show` would recurse without end.
  if (first == USE_ORDER || (this->*show)(first)) return true;
  // With AdColony's turn the order is AdColony, OmbrelAds, Chartboost. All three are tried, even
  // one that `AdsShowOrder` leaves out.
  for (const AdShowingType other : {OmbrelAds, AdColony, Chartboost}) {
    if (other != first && (this->*show)(other)) return true;
  }
  return false;
}

bool AdsManagerV2::ShowRewardedVideoWithCallback(AdShowingType ad, VoidDelegate success) {
  // Stored before the video starts, so that even an immediate report finds it. There is room for
  // one reward: a new request replaces the last.
  tempRewardWatchedDelegate = std::move(success);
  if (ShowRewardedVideo(ad)) return true;
  tempRewardWatchedDelegate = nullptr;
  return false;
}

void AdsManagerV2::RewardUser() {
  // Emptied before anything runs, so the reward is paid once, and a listener that asks for another
  // video can store a new one without losing it here.
  const VoidDelegate pay = std::exchange(tempRewardWatchedDelegate, nullptr);
  onRewardWatched().Raise();
  // A reward that goes wrong must not keep the network from loading its next video.
  if (pay) Guarded(Object(), pay);
}

void AdsManagerV2::ResetAdsTimer() {
  NextAdType();
  ShutGate();
}

// Apart from `ResetAdsTimer`, because `OnStart` must shut the gate without moving the turn.
void AdsManagerV2::ShutGate() {
  itsTimeToShowAds = false;
  adsTimer = Settings().delayBetweenAds;
}

void AdsManagerV2::NextAdType() {
  // Wraps round: from index 2 of three entries the turn goes to 0. The order must not be empty, or
  // this divides by zero.
  currentAdTypeIndex = (currentAdTypeIndex + 1) % Settings().AdsShowOrder.size();
}

void AdsManagerV2::ShowMoreGames() { Links::Open(Settings().DeveloperURL()); }

void AdsManagerV2::OnInitializationComplete() { Log::Info("Init Success"); }

void AdsManagerV2::OnInitializationFailed(const std::string& error, const std::string& message) {
  Log::Info("Init Failed: [{0}]: {1}", error, message);
}

void AdsManagerV2::OnOmbrelAdsAdLoaded(const std::string& placementId) {
  Log::Info("Load Success: {0}", placementId);
  // The two placements need different names; with one name for both, only the interstitial's flag
  // would ever be set.
  if (placementId == Settings().ombrelAdsZone) {
    ombrelAdsZoneIsReady = true;
  } else if (placementId == Settings().ombrelAdsZoneV4VC) {
    ombrelAdsZoneV4VCIsReady = true;
  }
}

void AdsManagerV2::OnOmbrelAdsFailedToLoad(const std::string& placementId, const std::string& error,
                                           const std::string& message) {
  Log::Info("Load Failed: [{0}:{1}] {2}", error, placementId, message);
}

void AdsManagerV2::OnOmbrelAdsShowFailure(const std::string& /*placementId*/,
                                          const std::string& error, const std::string& message) {
  Log::Info("OnOmbrelAdsShowFailure: [{0}]: {1}", error, message);
}

void AdsManagerV2::OnOmbrelAdsShowStart(const std::string& placementId) {
  Log::Info("OnOmbrelAdsShowStart: {0}", placementId);
}
void AdsManagerV2::OnOmbrelAdsShowClick(const std::string& placementId) {
  Log::Info("OnOmbrelAdsShowClick: {0}", placementId);
}

void AdsManagerV2::OnOmbrelAdsShowComplete(const std::string& placementId, AdEnding ending) {
  Log::Info("OnOmbrelAdsShowComplete: [{0}]: {1}", NameOf(ending), placementId);
  const bool rewarded = placementId == Settings().ombrelAdsZoneV4VC;
  // The service may report a placement that this game never loads; it is none of ours.
  if (!rewarded && placementId != Settings().ombrelAdsZone) return;
  // A skipped video pays nothing, but its placement is loaded again like any other.
  if (rewarded && ending == AdEnding::Completed) RewardUser();
  ombrelAds.Load(placementId);
}

// The first loads wait for this report; later ones follow from the dismissals below.
void AdsManagerV2::Chartboost_didInitialize(bool /*status*/) {
  secondNetwork->CacheVideo();
  secondNetwork->CacheInterstitial();
}

void AdsManagerV2::didDismissInterstitial() { secondNetwork->CacheInterstitial(); }
void AdsManagerV2::didDismissRewardedVideo() { secondNetwork->CacheVideo(); }

void AdsV2Helper::OpenMarketPage() { Links::Open(AdsSettingsV2::Instance().AppMarketURL()); }
void AdsV2Helper::OpenDeveloperPage() { Links::Open(AdsSettingsV2::Instance().DeveloperURL()); }

}  // namespace tarvik::Drumo
