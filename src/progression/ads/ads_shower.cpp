/*
 * Asks the manager for interstitials by hand, once after a delay, or over and over from a timed
 * routine.
 */
#include "progression/ads/ads_shower.h"

#include "progression/ads/ads_manager_v2.h"

namespace tarvik::Drumo {

void AdsShower::OnEnable() {
  if (!AdsManagerV2::Instance()) AdsManagerV2::CreateManager();
  instance = this;
  StartRoutine(AskOnTime());
}

void AdsShower::OnDisable() {
  instance = nullptr;
  StopAllRoutines();
}

void AdsShower::ShowAd() {
  // The timed routine starts afresh, so a request by hand also puts off the next timed one.
  StopAllRoutines();
  Ask();
  StartRoutine(AskOnTime());
}

void AdsShower::Ask() const { AdsManagerV2::Instance()->ShowAd(targetAdType); }

Routine AdsShower::AskOnTime() {
  if (type == AdShowType::MANUALLY) co_return;
  co_await Seconds(type == AdShowType::AT_START ? startDelay : firstShowPeriod);
  Ask();
  while (type == AdShowType::PERIODICALLY) {
    co_await Seconds(defaultPeriod);
    Ask();
  }
}

}  // namespace tarvik::Drumo
