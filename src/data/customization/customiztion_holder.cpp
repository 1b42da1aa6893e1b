/*
 * Dresses a character model by handing one item index to each group, which either toggles its
 * objects or swaps a material on its renderer.
 */
#include "data/customization/customiztion_holder.h"

#include "data/catalogs/character_settings.h"

namespace tarvik {

void ItemCustomizationGroup::SetCustomization(int index) {
  for (int i = 0; i < std::ssize(customItems); ++i) {
    if (customItems[i]) customItems[i]->SetActive(i == index);
  }
}

void MaterialCustomiztionGroup::SetCustomization(int index) {
  // Index 0 is the fallback, and `at` throws on an empty list, so a group needs at least one
  // material.
  const bool isListed = index >= 0 && index < std::ssize(materials);
  linkedRenderer->SetMaterial(materials.at(isListed ? index : 0), materialIndex);
}

void CustomiztionHolder::SetCustomization(int characterIndex) {
  const auto& character = CharacterSettings::Instance().characters.at(characterIndex);
  CustomizeAllGroups(character.GetCurrentCustomization());
}

void CustomiztionHolder::CustomizeAllGroups(const std::vector<int>& customValues) {
  for (size_t i = 0; i < std::min(customValues.size(), groups.size()); ++i) {
    groups[i]->SetCustomization(customValues[i]);
  }
}

}  // namespace tarvik
