/*
 * Hands out the gift of one bonus day and switches that day's three looks. The base class guards
 * the claim, lets the subclass give its gift through `OnEarn` and then raises `onEarned`, so
 * listeners run when the gift has already been given. Vehicle and gun gifts are looked up by id in
 * their catalogs.
 */
#include "progression/bonus/timed_bonus_stages.h"

#include "data/catalogs/cars_settings.h"
#include "data/catalogs/hunting_guns_settings.h"
#include "data/save/player_money.h"
#include "platform/services/analytics.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"

namespace tarvik {

void TimedBonusStage::Earn() {
  // The claim button's own active flag serves as the guard, so a call on a day that is locked or
  // already claimed gives nothing.
  if (!earn->IsActiveSelf()) return;
  OnEarn();
  onEarned.Raise();
}

void TimedBonusStage::SetAvailable(bool available, bool claimed) {
  // Claimed wins over available, so the button and the claimed mark cannot show together.
  earn->SetActive(available && !claimed);
  earned->SetActive(claimed);
  dayText->SetActive(!available && !claimed);
}

void MoneyTimedBonus::OnEnable() { moneyText->SetText(std::to_string(money)); }

void MoneyTimedBonus::OnEarn() { Find<PlayerMoney>()->AddMoney(money); }

void CarTimedBonusStage::OnEarn() {
  if (const auto* car = CarsSettings::Instance().FindById(carId)) car->SetUnlocked(true);
}

void GunTimedBonusStage::OnEnable() {
  const auto* gun = HuntingGunsSettings::Instance().FindById(gunId);
  // An unknown id leaves the picture and the name as the scene set them.
  if (!gun) return;
  image->sprite = gun->Icon().Load();
  nameText->SetText(gun->ShownName());
}

void GunTimedBonusStage::OnEarn() {
  const auto* gun = HuntingGunsSettings::Instance().FindById(gunId);
  if (!gun) return;
  gun->SetUnlocked(true);
  gun->SetUnlockedByTime(true);
  Analytics::Send(gun->name + " Unlocked As Time Bonus");
}

void TrailerTimedBonusStage::OnEnable() {
  const auto* trailer = CarsSettings::Instance().FindTrailerById(trailerId);
  if (!trailer) return;
  image->sprite = trailer->icon.Load();
  nameText->SetText(trailer->ShownName());
}

void TrailerTimedBonusStage::OnEarn() {
  const auto* trailer = CarsSettings::Instance().FindTrailerById(trailerId);
  if (trailer) trailer->SetUnlocked(true);
}

}  // namespace tarvik
