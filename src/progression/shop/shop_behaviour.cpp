#include "progression/shop/shop_behaviour.h"

#include "data/save/player_money.h"
#include "data/ui/gui_group.h"
#include "platform/services/analytics.h"
#include "progression/analytics/analytics_event.h"
#include "progression/garage/purchase.h"

namespace tarvik {
namespace {

void Pay(int reward) {
  Analytics::Send(AnalyticsEvent::WATCH_REWARD_AD);
  if (const auto money = Find<PlayerMoney>()) return money->AddMoney(reward);
  // The scene has changed behind the video, to one that shows no money.
  SceneObject& purse = SceneObject::Create("Reward");
  purse.Add<PlayerMoney>().AddMoney(reward, false);
  purse.Destroy();
}

}  // namespace

void ShopBehaviour::Show() {
  if (const auto shop = Instance()) shop->gui->Show();
}

void ShopBehaviour::ShowRewardedAd(int reward) {
  Purchase::ForVideo([reward] { Pay(reward); });
}

}  // namespace tarvik
