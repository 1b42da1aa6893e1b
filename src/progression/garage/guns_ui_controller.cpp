/*
 * Runs the gun shop around two indexes, gunIndex for the gun on show and skinIndex for its skin,
 * while the stored gun, applied skins and counts are reached through PlayerInfo and GunState. A
 * click changes an index or the save, then redraws the parts it affects; UpdateUI redraws the gun
 * list, the gun's details, the supplies and the skins. Gun and skin purchases wait for the end of
 * the frame, and a skin earned by a video is granted in a callback. OnFrame eases the stat sliders
 * towards the gun on show.
 */
#include "progression/garage/guns_ui_controller.h"

#include "data/locale/lang_manager.h"
#include "data/save/player_info.h"
#include "data/ui/gui_group.h"
#include "platform/core/format.h"
#include "platform/core/time.h"
#include "platform/render/texture.h"
#include "platform/services/analytics.h"
#include "platform/ui/controls/scroll_view.h"
#include "progression/analytics/analytics_event.h"
#include "progression/garage/purchase.h"
#include "progression/garage/stats_holder.h"

namespace tarvik {
namespace {

using GunState = HuntingGunsSettings::GunState;

const HuntingGunsSettings& Catalog() { return HuntingGunsSettings::Instance(); }

bool OwnsSkin(const GunState& gun, int index) {
  return gun.skins.at(index).lockType == LockType::NONE || gun.SkinUnlocked(index);
}

// The new skin is put on at once. The event names gun and texture, as in rifle : camo, with
// nothing after the colon when no texture loads.
void GrantSkin(const GunState& gun, int index) {
  gun.SetSkinUnlocked(index, true);
  gun.SetCurrentSkinIndex(index);
  const std::shared_ptr<Texture> texture = gun.skins.at(index).texture.Load();
  Analytics::Send(AnalyticsEvent::UNLOCK_SKIN,
                  {{"skin", Format("{0} : {1}", gun.id, texture ? texture->name : "")}});
}

// Adds in 64 bits and caps the result: 2147483640 and 30 more give 2147483647, where an int sum
// would overflow.
int Added(int count, int more) { return std::min<int64_t>(int64_t{count} + more, INT32_MAX); }

void GrantTrap() { PlayerInfo::SetTrapsCount(Added(PlayerInfo::TrapsCount(), 1)); }

void Ease(Slider& slider, float value) {
  constexpr float kEasing = 10;
  // At 0.02 s a frame the share is 0.2: a slider at 50 bound for 100 goes to 60, then 68.
  slider.SetValue(Lerp(slider.Value(), value, Time::Delta() * kEasing));
}

}  // namespace

const GunState& GunsUIController::GunAt(int index) const {
  return Catalog().guns.at(index < 0 ? gunIndex : index);
}

void GunsUIController::OnCreate() {
  // Inactive buttons are counted because UpdateUI hides those of invisible guns; leaving them out
  // would shift the indexes of the later ones.
  buttons = Object().GetAllInChildren<ButtonInfoHolder>(Inactive::Include);
  skinButtons = Object().GetAllInChildren<GunSkinButtonHolder>(Inactive::Include);
  for (int i = 0; i < std::ssize(buttons); ++i) {
    buttons[i]->FreshClick().Add(this, [this, i] { OnGunSelected(i); });
  }
  for (int i = 0; i < std::ssize(skinButtons); ++i) {
    skinButtons[i]->FreshClick().Add(this, [this, i] { OnGunSkinSelected(i); });
  }
  skinsUISettings.buttonUnlock->onClick.Add(this, [this] {
    // The index is read at the click, so this buys the skin selected last.
    OnSkinBought(skinIndex);
    buySkinPopup->Hide();
  });
}

void GunsUIController::OnEnable() {
  // Without a valid stored gun SelectCurrentGun would do nothing and leave the panels undrawn.
  if (!Catalog().FindById(PlayerInfo::CurrentGun())) PlayerInfo::SetCurrentGun(GunAt(0).id);
  mainUI->SetActive(true);
  SelectCurrentGun();
  FocusCurrentGun();
}

void GunsUIController::OnFrame() {
  const GunState& gun = CurrentGunState();
  StatsHolder& stats = selectedStats;
  Ease(stats.damageSlider, gun.damage);
  Ease(stats.rateSlider, gun.fireRate);
  Ease(stats.spreadSlider, gun.spreadSM);
  stats.damageText->SetText(std::to_string(gun.damage));
  stats.rateText->SetText(Format(Localized("gun_rate_value"), gun.fireRate));
  stats.ammoText->SetText(Format(Localized("gun_spread_value"), gun.spreadSM));
}

void GunsUIController::OnGunSelected(int index) {
  if (index >= 0) gunIndex = index;
  // Taken from the new gun, as the old index may lie past the end of its skins.
  skinIndex = CurrentGunState().CurrentSkinIndex();
  UpdateUI(true);
}

void GunsUIController::SelectCurrentGun() {
  const GunState* chosen = Catalog().FindById(PlayerInfo::CurrentGun());
  if (chosen) OnGunSelected(static_cast<int>(chosen - Catalog().guns.data()));
}

void GunsUIController::FocusCurrentGun() {
  // Position 1 is the top: gunIndex 4 among 20 guns is 0.2 of the way down, hence 0.8. The cast
  // keeps the division from dropping the fraction.
  const float down = static_cast<float>(gunIndex) / Catalog().guns.size();
  buttonsContainer->GetInParents<ScrollView>()->SetVerticalPosition(1 - down);
}

void GunsUIController::ApplySelectedGun() {
  PlayerInfo::SetCurrentGun(CurrentGunState().id);
  UpdateUI(false);
}

// OnGunBought fixes the index before the wait, so a selection made meanwhile does not change which
// gun is bought. The gun is then shown, not chosen.
Routine GunsUIController::BuyGun(int index) {
  co_await EndOfFrame();
  if (Purchase::Unlock(GunAt(index))) OnGunSelected(index);
}

void GunsUIController::OnGunSkinSelected(int index) {
  const GunState& gun = CurrentGunState();
  const bool owned = OwnsSkin(gun, index);
  skinIndex = index;
  if (owned) ApplySkin(index);
  UpdateCurrentGunUI(true);
  // Comes after the redraw, which hides the popup. A locked skin of a gun that is not owned can be
  // viewed but is not offered.
  if (!owned && gun.IsOwned()) OfferSkin(gun.skins[index]);
}

void GunsUIController::OfferSkin(const HuntingGunsSettings::GunSkin& skin) {
  const bool forMoney = skin.lockType == LockType::DEFAULT;
  const bool forVideo = skin.lockType == LockType::AD;
  skinsUISettings.moneyPrice->SetActive(forMoney);
  skinsUISettings.moneyPriceText->SetText(std::to_string(skin.cost));
  skinsUISettings.otherPrice->SetText(forVideo ? Localized("garage_watch_video") : "");
  buySkinPopup->SetVisible(forMoney || forVideo);
}

void GunsUIController::ApplySkin(int index) {
  const GunState& gun = CurrentGunState();
  gun.SetCurrentSkinIndex(index >= 0 && index < std::ssize(gun.skins) ? index : skinIndex);
  UpdateSkinsUI();
}

Routine GunsUIController::BuySkin(const GunState* gun, int index) {
  co_await EndOfFrame();
  const HuntingGunsSettings::GunSkin& skin = gun->skins.at(index);
  const bool owned = OwnsSkin(*gun, index);
  if (skin.lockType == LockType::AD && !owned) {
    // The skin is granted even if the screen has gone by the time the callback runs; the redraw is
    // then skipped.
    Purchase::ForVideo([gun, index, screen = Ref<GunsUIController>(this)] {
      GrantSkin(*gun, index);
      if (screen) screen->UpdateUI(false);
    });
  } else if (Purchase::Buy(skin.lockType, skin.cost, owned)) {
    GrantSkin(*gun, index);
  }
  UpdateUI(false);
}

void GunsUIController::OnAmmoBought(int index) {
  const GunState& gun = GunAt(index);
  if (Purchase::Pay(gun.ammoCost)) gun.SetAmmo(Added(gun.Ammo(), gun.clipSize));
  ShowSupplies();
}

void GunsUIController::OnTrapBought() {
  const HuntingGunsSettings::TrapState& trap = Catalog().trap;
  if (trap.priceType == LockType::AD) Purchase::ForVideo(GrantTrap);
  if (trap.priceType == LockType::DEFAULT && Purchase::Pay(trap.cost)) GrantTrap();
  ShowSupplies();
}

void GunsUIController::UpdateUI(bool reloadGunUI) {
  FillButtons(buttons, Catalog().guns, [this](auto& holder, const GunState& gun, int index) {
    holder.Object().SetActive(gun.visible);
    holder.icon->sprite = gun.Icon().Load();
    holder.nameText->SetText(gun.ShownName());
    holder.ShowLock(gun.lockType, gun.cost, gun.IsOwned());
    holder.Mark(gun.id == PlayerInfo::CurrentGun(), index == gunIndex);
  });
  UpdateCurrentGunUI(reloadGunUI);
}

void GunsUIController::UpdateCurrentGunUI(bool reloadImage) {
  const GunState& gun = CurrentGunState();
  // Waking the picture again restarts the way it appears.
  if (reloadImage) gunImage->Object().SetActive(false).SetActive(true);
  // A gun without skins shows its own icon; otherwise skinIndex has to lie within them.
  gunImage->sprite = (gun.skins.empty() ? gun.icon : gun.skins.at(skinIndex).icon).Load();
  gunNameText->SetText(gun.ShownName());
  gunDescriptionText->SetText(gun.description);
  gunsUISettings.Show(gun, gun.id == PlayerInfo::CurrentGun());
  paintUI->SetActive(gun.skins.size() > 1);
  ammoUI->SetActive(gun.IsOwned());
  ShowSupplies();
  UpdateSkinsUI();
}

// Kept apart from the full redraw, so that buying ammunition or a trap neither restarts the
// picture nor closes an open offer.
void GunsUIController::ShowSupplies() {
  const GunState& gun = CurrentGunState();
  ammoText->SetText(std::to_string(gun.Ammo()));
  ammoPackText->SetText(Format("+{0}", gun.clipSize));
  ammoPriceText->SetText(std::to_string(gun.ammoCost));
  trapsCountText->SetText(std::to_string(PlayerInfo::TrapsCount()));
  trapPriceText->SetText(std::to_string(Catalog().trap.cost));
}

void GunsUIController::UpdateSkinsUI() {
  const GunState& gun = CurrentGunState();
  // Redrawing the skins closes the offer, also after a purchase that failed.
  buySkinPopup->Object().SetActive(false);
  FillButtons(skinButtons, gun.skins, [&](auto& holder, const auto& skin, int index) {
    holder.icon->sprite = skin.icon.Load();
    holder.ShowLock(skin.lockType, skin.cost, OwnsSkin(gun, index));
    holder.Mark(index == gun.CurrentSkinIndex(), index == skinIndex);
  });
}

}  // namespace tarvik
