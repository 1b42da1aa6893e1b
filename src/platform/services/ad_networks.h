#pragma once

#include <set>
#include <string>

#include "platform/scene/component.h"

/// The two kinds of ad network. Both serve the `HouseAdvert`, and answer before their calls return,
/// except for the end of an advert.
namespace tarvik {

enum class AdEnding { Skipped, Completed, Unknown };

/// Hears what became of the requests to a `PlacementNetwork`.
class PlacementListener {
 public:
  virtual void OnInitializationComplete() = 0;
  virtual void OnInitializationFailed(const std::string& error, const std::string& message) = 0;
  virtual void OnOmbrelAdsAdLoaded(const std::string& placementId) = 0;
  virtual void OnOmbrelAdsFailedToLoad(const std::string& placementId, const std::string& error,
                                       const std::string& message) = 0;
  virtual void OnOmbrelAdsShowFailure(const std::string& placementId, const std::string& error,
                                      const std::string& message) = 0;
  virtual void OnOmbrelAdsShowStart(const std::string& placementId) = 0;
  virtual void OnOmbrelAdsShowClick(const std::string& placementId) = 0;
  virtual void OnOmbrelAdsShowComplete(const std::string& placementId, AdEnding ending) = 0;

 protected:
  ~PlacementListener() = default;
};

/// A network whose adverts are loaded and shown by the name of their placement.
class PlacementNetwork {
 public:
  struct Project {
    std::string id;
    std::string rewardedPlacement;  ///< every other placement is an interstitial
    bool testMode = false;          ///< logs every load
  };

  void Initialize(Project project, Ref<PlacementListener> listener);
  void Load(const std::string& placement);
  /// Uses the loaded advert up.
  void Show(const std::string& placement);

 private:
  Project project;
  Ref<PlacementListener> listener;
  std::set<std::string> loaded;
};

/// A network that keeps one interstitial and one rewarded video ready.
class CachingNetwork : public Component {
 public:
  Event<bool> onReady;  ///< when it starts; whether it has anything to serve
  Event<> onInterstitialGone;
  Event<> onVideoWatched;  ///< to its end; it is closed next
  Event<> onVideoClosed;
  Event<> onVideoGone;
  Event<> onVideoUnavailable;

  void CacheInterstitial();
  void CacheVideo();
  bool HasInterstitial() const;
  bool HasVideo() const;
  // These use up what was cached, and do nothing without it.
  void ShowInterstitial();
  void ShowVideo();

 private:
  void OnStart() override;

  bool interstitialCached = false;
  bool videoCached = false;
};

}  // namespace tarvik
