/*
 * Drives the garage's screens for browsing characters and for customizing the chosen one. The
 * garage controller holds the character on show, while this class keeps the open group and the
 * selected item. Opening a group selects its current item; clicking a locked item just previews
 * it, and clicking a free one or buying one saves it. After each such change the item buttons are
 * filled again, since their marks, locks and click handlers are fixed at filling.
 */
#include "progression/garage/character_choice_ui.h"

#include "data/save/player_info.h"
#include "progression/garage/garage_controller.h"
#include "progression/garage/purchase.h"

namespace tarvik {
namespace {

int CharacterCount() { return static_cast<int>(CharacterSettings::Instance().characters.size()); }

}  // namespace

void CharacterChoiceUI::OnCreate() {
  garageController = Find<GarageController>();
  // The handler reads `selectedItem` at the click, so it buys what is previewed then and needs no
  // new subscription for each selection.
  buySkinButton->onClick.Add(this, [this] { OnBuyItem(selectedItem); });
}

void CharacterChoiceUI::Browse(int step) {
  const int index = garageController->CurrentCharacter().index + step;
  // Browsing stops at both ends: with 4 characters, a step of 1 from index 3 gives 4 and is
  // ignored.
  if (index >= 0 && index < CharacterCount()) garageController->OnCharacterSelected(index);
}

void CharacterChoiceUI::UpdateCharacterUI() {
  const CharacterSettings::CharacterState& character = garageController->CurrentCharacter();
  const bool chosen = character.id == PlayerInfo::CurrentCharacter();
  ShowArrows(buttonPrevious, buttonNext, character.index, CharacterCount());
  nameText->SetText(character.ShownName());
  charsUISettings.Show(character, chosen);
  // Customizing is offered just for the character the player has chosen, not for one merely being
  // browsed.
  customizeButton->Object().SetActive(chosen);
}

const std::vector<CharacterSettings::CustomizationGroup>& CharacterChoiceUI::GetGroups() const {
  const auto* chosen = CharacterSettings::Instance().FindById(PlayerInfo::CurrentCharacter());
  // A saved character id that the catalog does not have falls back to the character on show.
  return (chosen ? *chosen : garageController->CurrentCharacter()).customizationGroups;
}

void CharacterChoiceUI::UpdateCustomizeUI() {
  FillButtons(buttonCustomGroups, GetGroups(), [this](auto& holder, const auto& group, int index) {
    holder.icon->sprite = group.icon.Load();
    holder.ShowLock(LockType::NONE, 0, true);
    holder.Mark(index == currentGroup, false);
    holder.FreshClick().Add(this, [this, index] { OnGroupSelected(index); });
  });
}

void CharacterChoiceUI::OnGroupSelected(int index) {
  currentGroup = index;
  // Must come before `FillItems`, which marks the selected item and sets the buy button from it; a
  // leftover index would belong to the previous group.
  selectedItem = OpenGroup().GetCurrentID(CharacterId());
  FillItems();
  UpdateCustomizeUI();
  garageController->SetModelCustomization();
}

void CharacterChoiceUI::OnItemSelect(int itemIndex) {
  selectedItem = itemIndex;
  FillItems();
  // Shows the item on the model without saving it, so the group's current item stays what it was.
  garageController->SetModelCustomization(currentGroup, itemIndex);
}

void CharacterChoiceUI::OnItemApply(int itemIndex) {
  // What is saved is the item's position in the group, so reordering a group's items in the
  // catalog would change what players wear. It is saved before the refill, which reads it back for
  // the marks.
  OpenGroup().SetCurrentID(CharacterId(), itemIndex);
  selectedItem = itemIndex;
  FillItems();
  garageController->SetModelCustomization();
}

void CharacterChoiceUI::OnBuyItem(int itemIndex) {
  const Item& item = OpenGroup().customizations.at(itemIndex);
  // A refused purchase leaves the item locked and the preview as it is.
  if (!Purchase::Buy(item.lockType, item.cost, IsFree(item))) return;
  // Unlocking precedes `OnItemApply`, because the refill there asks `IsFree` and would otherwise
  // still draw the lock.
  item.SetUlocked(CharacterId(), OpenGroup().id);
  OnItemApply(itemIndex);
}

const std::string& CharacterChoiceUI::CharacterId() const {
  return garageController->CurrentCharacter().id;
}

const CharacterSettings::CustomizationGroup& CharacterChoiceUI::OpenGroup() const {
  // `at` throws for a group index that this character does not have, so `currentGroup` must fit
  // the character on show.
  return garageController->CurrentCharacter().customizationGroups.at(currentGroup);
}

bool CharacterChoiceUI::IsFree(const Item& item) const {
  // The unlock is kept per character and group, so an item bought for one character can still be
  // locked for another.
  return item.lockType == LockType::NONE || item.IsUlocked(CharacterId(), OpenGroup().id);
}

void CharacterChoiceUI::FillItems() {
  FillButtons(buttonCustomItems, OpenGroup().customizations,
              [this](auto& holder, const Item& item, int index) { FillItem(holder, item, index); });
}

void CharacterChoiceUI::FillItem(CustomizeItemInfoHolder& holder, const Item& item, int index) {
  using CustomType = CharacterSettings::CustomType;
  const bool free = IsFree(item);
  holder.ShowLock(item.lockType, item.cost, free);
  holder.number->SetActive(item.customType == CustomType::Numbered);
  holder.cross->SetActive(item.customType == CustomType::Cross);
  holder.icon->sprite = item.icon.Load();
  holder.icon->color = item.customType == CustomType::NoColor ? holder.noColor : holder.iconColor;
  // The two marks can fall on different buttons: with item 2 worn and item 4 previewed, 2 gets the
  // first and 4 the second.
  holder.Mark(index == OpenGroup().GetCurrentID(CharacterId()), index == selectedItem);
  // `free` is captured as it was at filling, so a button goes on previewing until a refill after
  // the purchase.
  holder.FreshClick().Add(this, [=, this] { free ? OnItemApply(index) : OnItemSelect(index); });
  // All the items share one buy button and price, so just the selected item may set them; without
  // this return the last item filled would decide.
  if (index != selectedItem) return;
  buySkinMoney->SetText(std::to_string(item.cost));
  buySkinButton->Object().SetActive(!free);
}

}  // namespace tarvik
