/*
 * Opens links, switches objects off by market, and keeps the sales across scene changes.
 */
#include "progression/sharing/store_helpers.h"

#include <algorithm>

#include "platform/services/sharing.h"

namespace tarvik {

void URLLinker::OpenLink(const std::string& url) { Links::Open(url); }

void MarketObject::OnEnable() {
  // An empty list matches no market, so the object goes off.
  if (!std::ranges::count(targetMarkets, Drumo::AdsSettingsV2::Instance().market))
    Object().SetActive(false);
}

void SaleManager::OnCreate() {
  SingletoneBehaviour::OnCreate();
  Object().KeepAcrossScenes();
}

}  // namespace tarvik
