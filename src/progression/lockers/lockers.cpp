/*
 * Raises the lock events, switches the button and shows the overlay, according to a stored
 * purchase flag or the kill statistics.
 */
#include "progression/lockers/lockers.h"

#include "data/locale/lang_manager.h"
#include "data/save/player_info.h"
#include "hunt/statistics/user_statistics.h"
#include "platform/core/format.h"
#include "progression/garage/purchase.h"

namespace tarvik {

void LockerBehaviour::ShowLock(bool locked) {
  (locked ? onLocked : onUnlocked).Raise();
  Object().Get<Button>()->interactable = !locked;
  locker->SetActive(locked);
}

bool DefaultLockerBehaviour::Unlocked() const { return PlayerInfo::GetFlag(prefsTag); }

void DefaultLockerBehaviour::SetUnlocked(bool value) { PlayerInfo::SetFlag(prefsTag, value); }

void DefaultLockerBehaviour::OnCreate() {
  buyButton->onClick.Add(this, &DefaultLockerBehaviour::Buy);
  text->SetText(std::to_string(cost));
}

void DefaultLockerBehaviour::Buy() {
  if (!Purchase::Buy(LockType::DEFAULT, cost, Unlocked())) return;
  SetUnlocked(true);
  // The base class looks at the lock only when enabled, so the change is shown here at once; other
  // lockers with this tag follow when they are next enabled.
  OnUnlocked();
}

bool AnimalLockerBehaviour::IsLocked() const {
  // With 5 needed, 4 kills still lock and the fifth opens; with 0 needed it is open from the
  // start.
  return UserStatistics::GetKilledAnimals(animal) < countToUnlock;
}

void AnimalLockerBehaviour::OnEnable() {
  LockerBehaviour::OnEnable();
  text->SetText(IsLocked() ? Demand() : "");
}

std::string AnimalLockerBehaviour::Demand() const {
  return Format(Localized(formatLocalizedId), Localized(Format("species_{0}", NameOf(animal))),
                UserStatistics::GetKilledAnimals(animal), countToUnlock);
}

}  // namespace tarvik
