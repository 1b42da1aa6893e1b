/*
 * Wires ready-made screens and components into a scene. The buttons leave the work to others: a
 * click goes to a shop, games, rating or sharing component that sits on the matching canvas. What
 * should outlast a scene is made only if no instance is found, while the rest is made anew at each
 * call. `AddPurse` has to run before `AddMoneyShop`, which looks the purse up to show its balance.
 */
#include "content/screens/services/services.h"

#include "content/screens/services/service_screens.h"
#include "content/sound/sounds.h"
#include "data/locale/lang_manager.h"
#include "data/save/player_money.h"
#include "platform/audio/audio_source.h"
#include "platform/core/format.h"
#include "platform/services/house_advert.h"
#include "progression/ads/ads_shower.h"
#include "progression/games_services/games_settings.h"
#include "progression/games_services/play_games_instance.h"
#include "progression/sharing/native_share.h"
#include "progression/shop/shop_behaviour.h"

namespace tarvik {
namespace {

// Canvas orders.
constexpr int kServicesOrder = 40;
// The higher order lies in front, so the shop covers the pages of the services. The advert canvas,
// at 1000, covers both.
constexpr int kShopOrder = 50;

/// Far less than the same half minute of hunting earns, so that a video gets a penniless player
/// going without being the quicker way to money.
constexpr int kVideoReward = 50;

void AddVideoOffer(SceneObject& parent, ShopBehaviour& shop) {
  const auto offer = Strip(parent, "Offer").Pad(Theme::kPadding).Gap(18);
  Symbol(offer, "Icon", Icon::Coins, 56).Tint(Theme::kAccent);
  // Printed from the constant that the click below passes on, so that the offer and the payment
  // stay the same.
  Label(offer, "Reward", Verbatim(Format("+{0}", kVideoReward)), TextStyle::Display)
      .Tint(Theme::kAccent)
      .Grow()
      ->fontSize = 56;
  TextButton(offer, "Watch", "shop_watch", Look::Primary, Icon::Video)
      .Width(290)
      ->onClick.Add(shop, [](ShopBehaviour& self) { self.ShowRewardedAd(kVideoReward); });
}

}  // namespace

void AddAppServices() {
  if (!HouseAdvert::Instance()) BuildAdvertScreen();
  if (!PlayGamesInstance::Instance()) SceneObject::Create("GamesService").Add<PlayGamesInstance>();
  // Made without a test, unlike the two above: each call gives its own scene an `AdsShower`.
  SceneObject::Create("Adverts").Add<Drumo::AdsShower>().type =
      Drumo::AdsShower::AdShowType::MANUALLY;
}

void AddPurse() {
  SceneObject& purse = SceneObject::Create("Money");
  purse.Add<AudioSource>().clip = Sounds::Load(Sounds::kCoins);
  purse.Add<PlayerMoney>().withSound = true;
}

void AddMoneyShop() {
  const auto screen = ScreenCanvas("MoneyShop", kShopOrder);
  const Window dialog = Dialog(screen, "Shop", "shop_title", 700);
  auto& shop = screen.Add<ShopBehaviour>();
  shop.gui = dialog.group;
  shop.gui->fade = false;
  Find<PlayerMoney>()->onMoneyUpdate.Add(*Readout(dialog.tools, "Balance", Icon::Coins),
                                         &Text::SetText);
  Label(dialog.body, "Hint", "shop_hint", TextStyle::Paragraph);
  AddVideoOffer(dialog.body, shop);
}

void AddServiceMenu(SceneObject& buttons) {
  const auto screen = ScreenCanvas("Services", kServicesOrder);
  AddAchievementsPage(screen);
  AddLeaderboardPage(screen);
  AddShareSheet(screen);

  // The button goes into the caller's row, while what it opens belongs to the canvas made above.
  const auto entry = [&](std::string name, Icon icon) {
    return IconButton(buttons, std::move(name), icon, Look::Plain);
  };
  auto& games = screen.Add<PlayGamesInstanceHelper>();
  games.connectedLeaderboard = GamesSettings::Instance().huntLeaderboard;
  entry("OpenAchievements", Icon::Trophy)
      ->onClick.Add(games, &PlayGamesInstanceHelper::ShowAchievements);
  entry("OpenLeaderboard", Icon::Chart)->onClick.Add(games, [](PlayGamesInstanceHelper& self) {
    self.ShowLeaderboard();
  });
  AddRatingDialog(screen, entry("OpenRating", Icon::Star));
  entry("OpenShare", Icon::Share)->onClick.Add(screen.Add<NativeShare>(), [](NativeShare& self) {
    // Looked up at the click and not when the menu is built, so the texts follow a change of
    // language in between.
    self.messageFormat = Localized("share_message");
    self.chooserTitle = Localized("share_title");
    self.Share();
  });
}

}  // namespace tarvik
