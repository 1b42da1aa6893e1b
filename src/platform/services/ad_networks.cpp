/*
 * Answers two styles of ad request from the one `HouseAdvert`. Loading fetches nothing: it notes
 * that a placement or a kind of advert may be shown once, and showing takes that note back and
 * starts the advert. One network reports to a listener, the other through events. `Initialize` has
 * to come before the other calls of `PlacementNetwork`, which use its listener unchecked.
 */
#include "platform/services/ad_networks.h"

#include "platform/core/log.h"
#include "platform/services/house_advert.h"

namespace tarvik {
namespace {

using Kind = HouseAdvert::Kind;

bool HasAdvert() { return static_cast<bool>(HouseAdvert::Instance()); }
bool CanPlay() { return HasAdvert() && !HouseAdvert::Instance()->IsPlaying(); }

}  // namespace

void PlacementNetwork::Initialize(Project newProject, Ref<PlacementListener> newListener) {
  project = std::move(newProject);
  listener = newListener;
  if (project.id.empty())
    return listener->OnInitializationFailed("INVALID_ARGUMENT", "No project id");
  listener->OnInitializationComplete();
}

void PlacementNetwork::Load(const std::string& placement) {
  if (project.testMode) Log::Info("Loading placement {0} of {1}", placement, project.id);
  if (project.id.empty() || !HasAdvert()) {
    return listener->OnOmbrelAdsFailedToLoad(placement, "NO_FILL", "Nothing to serve");
  }
  loaded.insert(placement);
  listener->OnOmbrelAdsAdLoaded(placement);
}

void PlacementNetwork::Show(const std::string& placement) {
  // The order matters: while another advert plays the placement is not erased, so it stays loaded
  // for a later try.
  if (!CanPlay() || !loaded.erase(placement)) {
    return listener->OnOmbrelAdsShowFailure(placement, "NOT_READY", "Cannot show it now");
  }
  const Kind kind = placement == project.rewardedPlacement ? Kind::Rewarded : Kind::Interstitial;
  // The advert ends long after this returns, so the callback holds its own copies and checks that
  // the listener is still there.
  HouseAdvert::Instance()->Play(kind, [listener = listener, placement](bool watched) {
    if (listener)
      listener->OnOmbrelAdsShowComplete(placement,
                                        watched ? AdEnding::Completed : AdEnding::Skipped);
  });
  listener->OnOmbrelAdsShowStart(placement);
}

void CachingNetwork::OnStart() { onReady.Raise(HasAdvert()); }

void CachingNetwork::CacheInterstitial() { interstitialCached = HasAdvert(); }

void CachingNetwork::CacheVideo() {
  videoCached = HasAdvert();
  if (!videoCached) onVideoUnavailable.Raise();
}

// Whether an advert is playing is asked afresh, so this turns false during one without losing what
// is cached.
bool CachingNetwork::HasInterstitial() const { return interstitialCached && CanPlay(); }
bool CachingNetwork::HasVideo() const { return videoCached && CanPlay(); }

void CachingNetwork::ShowInterstitial() {
  if (!HasInterstitial()) return;
  interstitialCached = false;
  HouseAdvert::Instance()->Play(Kind::Interstitial, [self = Ref<CachingNetwork>(this)](bool) {
    if (self) self->onInterstitialGone.Raise();
  });
}

void CachingNetwork::ShowVideo() {
  if (!HasVideo()) return;
  videoCached = false;
  HouseAdvert::Instance()->Play(Kind::Rewarded, [self = Ref<CachingNetwork>(this)](bool watched) {
    if (!self) return;
    if (watched) self->onVideoWatched.Raise();
    // A video closed early raises just these last two, in this order.
    self->onVideoClosed.Raise();
    self->onVideoGone.Raise();
  });
}

}  // namespace tarvik
