#pragma once

#include "data/catalogs/catalog_entry.h"
#include "data/catalogs/resource_path.h"

namespace tarvik {

class zq_PlayerModel;

/// The characters and what they can wear. Choices and purchases are kept for each character apart.
struct CharacterSettings {
  static constexpr std::string_view FILE_NAME = "Characters";

  /// How the garage draws an item's button.
  enum class CustomType { None, Cross, Numbered, NoColor };

  struct CustomizationItem {
    static constexpr std::string_view UnlockFormat = "{0}_{1}_value_{2}_unlock";

    std::string id;
    LockType lockType = LockType::NONE;
    int cost = 0;
    TexturePath icon;
    CustomType customType = CustomType::None;

    static CustomizationItem FromJson(const Json& json);

    /// The readable name of its unlock flag.
    std::string GetFormat(std::string_view charID, std::string_view groupID) const;
    bool IsUlocked(std::string_view charID, std::string_view groupID) const;
    void SetUlocked(std::string_view charID, std::string_view groupID) const;
  };

  struct CustomizationGroup {
    static constexpr std::string_view CustomizeFormat = "{0}_custom_{1}";

    std::string id;
    TexturePath icon;
    std::vector<CustomizationItem> customizations;  ///< in the order of the model's slot

    static CustomizationGroup FromJson(const Json& json);

    /// The readable name of its choice.
    std::string GetFormat(std::string_view charID) const;
    /// The index of the chosen item; a stored one outside the list counts as 0.
    int GetCurrentID(std::string_view charID) const;
    void SetCurrentID(std::string_view charID, int value) const;
  };

  struct CharacterState : CatalogEntry {
    int index = 0;                                        ///< its place in `characters`
    std::vector<CustomizationGroup> customizationGroups;  ///< in the order of the model's slots
    std::string achievement;

    static CharacterState FromJson(const Json& json);

    /// The chosen item of each group.
    std::vector<int> GetCurrentCustomization() const;
  };

  std::vector<CharacterState> characters;  ///< the first is a new player's

  static const CharacterSettings& Instance();
  static CharacterSettings FromJson(const Json& json);
  /// The place of the first body that shows this character, or -1.
  static int IndexOfCharacter(std::optional<std::string_view> id,
                              const std::vector<Ref<zq_PlayerModel>>& models);

  const CharacterState* FindById(std::optional<std::string_view> id) const {
    return FindEntry(characters, id);
  }
};

}  // namespace tarvik
