/*
 * Sets the garage's item buttons, price panel and arrows from the values passed in, keeping no
 * state beyond the widgets themselves.
 */
#include "progression/garage/item_widgets.h"

#include "data/locale/localized_text.h"

namespace tarvik {

Event<>& ItemButton::FreshClick() {
  Event<>& click = Object().Get<Button>()->onClick;
  click.Clear();
  return click;
}

void ItemButton::ShowLock(LockType type, int cost, bool owned) {
  lockObject->SetActive(!owned);
  moneyPrice->SetActive(type == LockType::DEFAULT);
  moneyPriceText->SetText(std::to_string(cost));
}

void ItemButton::Mark(bool inUse, bool onShow) {
  // An item on show but not in use gets the midpoint, so black and green give a half-bright green.
  button->color = inUse ? activeColor : Lerp(defaultColor, activeColor, onShow ? 0.5f : 0);
}

void ItemPanel::LockState(LockType type, bool unlocked) {
  // A type of NONE counts as open whatever `unlocked` says; the price and the unlock button need a
  // DEFAULT lock that is still closed.
  const bool locked = type != LockType::NONE && !unlocked;
  const bool forSale = locked && type == LockType::DEFAULT;
  lockObject->SetActive(locked);
  moneyPrice->SetActive(forSale);
  buttonUnlock->Object().SetActive(forSale);
  otherPrice->SetText("");
}

void ItemPanel::Show(const CatalogEntry& entry, bool inUse) {
  buttonSelect->Object().SetActive(entry.IsOwned());
  buttonSelect->interactable = !inUse;
  buttonSelect->Object().GetInChildren<Drumo::Locale::LocalizedText>()->SetTextID(
      inUse ? "garage_selected" : "garage_select");
  LockState(entry.lockType, entry.Unlocked());
  moneyPriceText->SetText(std::to_string(entry.cost));
}

void ShowArrows(Button& previous, Button& next, int index, int count) {
  // An empty list hides both arrows, since index 0 is neither above 0 nor below -1.
  previous.Object().SetActive(index > 0);
  next.Object().SetActive(index < count - 1);
}

}  // namespace tarvik
