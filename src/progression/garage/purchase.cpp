/*
 * Takes money or a rewarded video for what the menus offer; Unlock goes through Buy, and Buy
 * through Pay.
 */
#include "progression/garage/purchase.h"

#include "data/save/player_money.h"
#include "progression/ads/ads_manager_v2.h"
#include "progression/shop/shop_behaviour.h"

namespace tarvik::Purchase {

bool Pay(int cost) {
  if (Find<PlayerMoney>()->GetMoney(cost)) return true;
  ShopBehaviour::Show();
  return false;
}

bool Buy(LockType lockType, int cost, bool owned) {
  // Pay stands last because it spends the money or opens the shop, which an owned item or another
  // lock type must not cause.
  return !owned && lockType == LockType::DEFAULT && Pay(cost);
}

bool Unlock(const CatalogEntry& entry) {
  if (!Buy(entry.lockType, entry.cost, entry.IsOwned())) return false;
  entry.SetUnlocked(true);
  return true;
}

void ForVideo(std::function<void()> reward) {
  const Ref<Drumo::AdsManagerV2> ads = Drumo::AdsManagerV2::Instance();
  // Without an ads manager nothing is shown and the reward is dropped.
  if (ads) ads->ShowRewardedVideoWithCallback(Drumo::AdShowingType::USE_ORDER, std::move(reward));
}

}  // namespace tarvik::Purchase
