#pragma once

#include "platform/scene/component.h"
#include "progression/ads/ads_settings_v2.h"

namespace tarvik::Drumo {

/// Asks for a scene's interstitials; whether one shows is up to the ad manager, which it makes when
/// there is none.
class AdsShower : public Component {
 public:
  enum class AdShowType { PERIODICALLY, AT_START, MANUALLY };

  AdShowType type = AdShowType::AT_START;
  AdShowingType targetAdType = AdShowingType::USE_ORDER;
  float startDelay = 30;       ///< seconds, for `AT_START`
  float firstShowPeriod = 30;  ///< seconds, for `PERIODICALLY`
  float defaultPeriod = 60;

  /// The enabled one, or none.
  static Ref<AdsShower> Instance() { return instance; }

  /// Asks now, and starts its timer over.
  void ShowAd();

 private:
  void OnEnable() override;
  void OnDisable() override;
  void Ask() const;
  Routine AskOnTime();

  static inline Ref<AdsShower> instance;
};

}  // namespace tarvik::Drumo
