#pragma once

#include <memory>
#include <vector>

#include "platform/render/renderer.h"
#include "platform/scene/component.h"

namespace tarvik {

/// One slot of a character model, which shows one item of a catalog group.
class CustomizationGroup : public Component {
 public:
  virtual void SetCustomization(int index) = 0;
};

/// Shows one of several objects; an index outside the list shows none.
class ItemCustomizationGroup : public CustomizationGroup {
 public:
  std::vector<Ref<SceneObject>> customItems;  ///< an entry may be none, for wearing nothing

  void SetCustomization(int index) override;
};

/// Puts one of several materials on a renderer; an index outside the list counts as 0.
class MaterialCustomiztionGroup : public CustomizationGroup {
 public:
  Ref<Renderer> linkedRenderer;
  int materialIndex = 0;
  std::vector<std::shared_ptr<Material>> materials;

  void SetCustomization(int index) override;
};

/// Dresses the character model that it sits on.
class CustomiztionHolder : public Component {
 public:
  std::vector<Ref<CustomizationGroup>> groups;  ///< in the order of the catalog's groups

  /// Puts on what the player has chosen for the character at that place of the catalog.
  void SetCustomization(int characterIndex);
  /// Tries on one item.
  void SetCustomization(int group, int item) { groups.at(group)->SetCustomization(item); }
  /// One item for each slot; surplus values and surplus slots are left alone.
  void CustomizeAllGroups(const std::vector<int>& customValues);
};

}  // namespace tarvik
