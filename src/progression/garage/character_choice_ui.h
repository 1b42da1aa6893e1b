#pragma once

#include "data/catalogs/character_settings.h"
#include "progression/garage/item_widgets.h"

namespace tarvik {

class GarageController;

/// The garage's panels for choosing a character, and for dressing the chosen one.
class CharacterChoiceUI : public Component {
 public:
  ItemPanel charsUISettings;
  Ref<Text> nameText;
  Ref<Button> buttonNext;
  Ref<Button> buttonPrevious;
  Ref<Button> customizeButton;
  std::vector<Ref<ButtonInfoHolder>> buttonCustomGroups;
  std::vector<Ref<CustomizeItemInfoHolder>> buttonCustomItems;
  Ref<Button> buySkinButton;  ///< buys the selected item
  Ref<Text> buySkinMoney;

  void NextCharacter() { Browse(1); }
  void PrevCharacter() { Browse(-1); }
  void UpdateCharacterUI();
  /// Refreshes the group buttons.
  void UpdateCustomizeUI();
  /// Those of the chosen character, whoever is on show.
  const std::vector<CharacterSettings::CustomizationGroup>& GetGroups() const;

  /// Opens the group, and takes off whatever was being tried on.
  void OnGroupSelected(int index);
  /// Tries the item on.
  void OnItemSelect(int itemIndex);
  void OnItemApply(int itemIndex);
  void OnBuyItem(int itemIndex);

 private:
  using Item = CharacterSettings::CustomizationItem;

  void OnCreate() override;
  void Browse(int step);
  const std::string& CharacterId() const;
  const CharacterSettings::CustomizationGroup& OpenGroup() const;
  bool IsFree(const Item& item) const;
  void FillItems();
  void FillItem(CustomizeItemInfoHolder& holder, const Item& item, int index);

  Ref<GarageController> garageController;
  int currentGroup = 0;
  int selectedItem = 0;
};

}  // namespace tarvik
