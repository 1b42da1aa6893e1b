/*
 * Builds the garage page that sells guns, skins, ammo and traps. `AddGunsPage` makes the tile and
 * the page, puts one `GunsUIController` on the page's group and passes it to a helper for each
 * part of the layout. The helpers create widgets, store them in the controller's fields and
 * connect the buttons to its methods; names, counts and prices start as empty labels. The gun
 * catalogue decides how many cards there are and gives the stats their maxima. The showcase has to
 * be built before the offer buttons, because their padlock goes into its title row.
 */
#include "content/screens/garage/garage_pages.h"
#include "content/screens/garage/shop_pieces.h"
#include "content/screens/kit/motions.h"
#include "platform/core/format.h"
#include "progression/analytics/analytics_event.h"
#include "progression/analytics/analytics_senders.h"
#include "progression/badges/update_ui.h"
#include "progression/garage/garage_controller.h"
#include "progression/garage/guns_ui_controller.h"
#include "progression/garage/stats_holder.h"

namespace tarvik {
namespace {

using GunState = HuntingGunsSettings::GunState;

const HuntingGunsSettings& Catalog() { return HuntingGunsSettings::Instance(); }

/// The highest value that any gun has.
float Most(auto measure) {
  // With a projection, `max` returns the gun that has the highest value, not the value itself, so
  // the measure is applied once more to that gun. Damages of 30, 80 and 55 give 80. `std::invoke`
  // lets callers pass a pointer to a member as well as a lambda. The catalogue must hold at least
  // one gun, since `max` is undefined for an empty range.
  return std::invoke(measure, std::ranges::max(Catalog().guns, {}, measure));
}

void AddGunList(SceneObject& parent, GunsUIController& shop) {
  const ScrollingList list = ScrollList(parent, "List");
  list.view.Grow(0).Width(320);
  list.items.Gap(8);
  shop.buttonsContainer = list.items;
  for (const GunState& gun : Catalog().guns) {
    const auto card = ItemCard<ButtonInfoHolder>(list.items, gun.id).Height(113);
    const auto line = Row(card, "Line").Grow().Gap(4);
    card->icon = Picture(line, "Picture").Grow();
    card->nameText = Label(card, "Name").Align(Anchor::kCenter);
    card->nameText->fontSize = 20;
    // The first argument is the holder whose lock fields are filled, the second the row that the
    // padlock is laid out in. Here they differ, so that the lock stands beside the picture while
    // the name gets a line of its own.
    AddLock(card, line).Gap(6);
  }
}

void AddSkins(SceneObject& parent, GunsUIController& shop) {
  const auto skins = Row(parent, "Skins").Height(104);
  shop.paintUI = skins;
  // There are as many cards as the gun with the most skins needs: guns with 2, 4 and 3 skins give
  // four cards, `Skin1` to `Skin4`. The cards belong to no particular gun, and if no gun has skins
  // the row stays empty.
  const int count = static_cast<int>(Most([](const GunState& gun) { return gun.skins.size(); }));
  for (int number = 1; number <= count; ++number) {
    const auto card = ItemCard<GunSkinButtonHolder>(skins, Format("Skin{0}", number)).Grow();
    card->icon = Picture(card, "Picture").Grow();
    AddLock(card, card).Align(Anchor::kCenter);
  }
}

void AddSkinOffer(SceneObject& stage, GunsUIController& shop) {
  const auto popup = Row(stage, "SkinOffer").At(Anchor::kBottom, {0, 14}).Hidden();
  shop.buySkinPopup = popup.Add<GUIGroup>();
  const PricedButton buy = BuyButton(popup, "BuySkin", "garage_unlock_skin");
  // The price piece fills two fields: as an object it is the row with the coins, as a component
  // the text of the sum.
  shop.skinsUISettings = {.buttonUnlock = buy.button,
                          .moneyPrice = buy.price,
                          .otherPrice = Label(buy.button, "OtherPrice").Tint(Theme::kOnAccent),
                          .moneyPriceText = buy.price};
}

/// The gun on show, large. Gives the row with its name.
SceneObject& AddShowcase(SceneObject& parent, GunsUIController& shop) {
  const auto column = Column(parent, "Showcase").Grow();
  const auto stage = Card(column, "Stage").Grow().Gap(0).Pad(Theme::kPadding);
  Image& backdrop = stage.Object().Get<Image>();
  backdrop.color = Color::Hex(0x66746C);
  backdrop.bottomTint = kWhite.Shaded(0.45f);
  const auto title = Row(stage, "Title");
  shop.gunNameText = Label(title, "Name", {}, TextStyle::Title).Grow();
  shop.gunDescriptionText = Label(stage, "Calibre");
  shop.gunImage = Picture(stage, "Picture").Grow();
  shop.gunImage->Object().Add<PopIn>();
  AddSkinOffer(stage, shop);
  AddSkins(column, shop);
  // `OfferButtons` puts its padlock into this row, in front of the name.
  return title;
}

void AddStats(SceneObject& parent, GunsUIController& shop) {
  const auto card = Card(parent, "Stats").Gap(14).Grow().Align(Anchor::kLeft);
  auto& stats = card.Add<StatsHolder>();
  stats.damageSlider = Stat(card, "Damage", "gun_damage").bar;
  stats.rateSlider = Stat(card, "Rate", "gun_rate").bar;
  stats.spreadSlider = Stat(card, "Spread", "gun_spread").bar;
  // The maxima cover the whole catalogue rather than the selected gun, so they are set once and
  // stay valid when the selection changes. The one for damage is cut to a whole number: 87.5 would
  // become 87.
  stats.maxDamage = static_cast<int>(Most(&GunState::damage));
  stats.maxRate = Most(&GunState::fireRate);
  stats.maxSpread = Most(&GunState::spreadSM);
  shop.selectedStats = stats;
}

struct Supply {
  Piece<LineLayout> card;
  Piece<Text> count;
  PricedButton buy;
};

// Count and price come back without text, and the button without a listener; `AddSupplies` hands
// them to the controller.
Supply SupplyCard(SceneObject& parent, std::string name, const Phrase& title, Sprite picture) {
  const auto card = Card(parent, std::move(name)).Pad(12);
  const auto header = Row(card, "Header").Gap(10);
  Picture(header, "Picture", std::move(picture), {44, 32});
  Label(header, "Title", title).Grow();
  return {card, Label(header, "Count", {}, TextStyle::Number),
          BuyButton(card, "Buy", Verbatim("+1"), Look::Plain)};
}

void AddSupplies(SceneObject& parent, GunsUIController& shop) {
  const Supply ammo = SupplyCard(parent, "Ammo", "garage_ammo", Icon::Box);
  shop.ammoUI = ammo.card;
  shop.ammoText = ammo.count;
  // The caption goes to the controller too, so the "+1" for ammo can be replaced by the size of a
  // pack. The caption for traps isn't handed over.
  shop.ammoPackText = LabelOf(ammo.buy.button);
  shop.ammoPriceText = ammo.buy.price;
  ammo.buy.button->onClick.Add(shop, &GunsUIController::BuyAmmoForSelectedGun);

  const Supply traps = SupplyCard(parent, "Traps", "garage_traps", Catalog().trap.icon.Load());
  shop.trapsCountText = traps.count;
  shop.trapPriceText = traps.buy.price;
  traps.buy.button->onClick.Add(shop, &GunsUIController::OnTrapBought);
  // Only traps paid for with an ad go on from here, to trade the price for a video symbol.
  // Anything that traps need whatever their price type must be added above this line.
  if (Catalog().trap.priceType != LockType::AD) return;
  traps.buy.price.Hidden();
  Symbol(traps.buy.button, "Video", Icon::Video).Tint(Theme::kAccent);
}

}  // namespace

void AddGunsPage(const GarageMenu& menu) {
  const auto tile = menu.AddTile("Guns", "garage_guns", Icon::Crosshairs);
  tile.Add<GUIAnalyticsButton>(AnalyticsEvent::UI_OPEN_GUNS);
  const Window page = menu.AddPage("GunsPage", "garage_guns");
  menu.Opens(tile, page);
  menu.Flag(tile, &UpdateUI::gunsUpdateImage, &UpdateUI::ViewGunsUpdate);

  auto& shop = page.group.Add<GunsUIController>();
  page.close->onClick.Add(shop, &GunsUIController::Close);
  // Showing the hunter again puts the chosen gun into his hands.
  shop.onClosed.Add(menu.garage, &GarageController::SelectCurrentCharacter);

  const auto columns = Row(page.body, "Shop").Grow();
  shop.mainUI = columns;
  AddGunList(columns, shop);
  SceneObject& title = AddShowcase(columns, shop);
  const auto side = Column(columns, "Gun").Width(320);
  AddStats(side, shop);
  AddSupplies(side, shop);
  // One statement stores the panel in the controller and names it for the two listeners below. The
  // buttons go under the supplies, but the padlock goes to the showcase title.
  const ItemPanel& offer = shop.gunsUISettings = OfferButtons(Column(side, "Offer"), title);
  offer.buttonUnlock->onClick.Add(shop, &GunsUIController::UnlockSelectedGun);
  offer.buttonSelect->onClick.Add(shop, &GunsUIController::ApplySelectedGun);
}

}  // namespace tarvik
