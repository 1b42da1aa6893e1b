/*
 * Reads the characters with their groups of wearable items, and stores what is chosen and bought.
 * The catalog itself stays constant; PlayerInfo holds the state under keys formatted from the ids
 * of character, group and item. Changing an id therefore cuts the link to what was stored under
 * the old one.
 */
#include "data/catalogs/character_settings.h"

#include "data/catalogs/common_settings.h"
#include "data/customization/zq_player_model.h"
#include "data/save/player_info.h"

namespace tarvik {
namespace {

using Item = CharacterSettings::CustomizationItem;
using Group = CharacterSettings::CustomizationGroup;
using Character = CharacterSettings::CharacterState;

}  // namespace

Item Item::FromJson(const Json& json) {
  json.AllowOnly({"id", "lockType", "cost", "icon", "customType"});
  Item item;
  item.id = json["id"].As<std::string>();
  item.lockType = ReadLockType(json["lockType"]);
  json["cost"].AtLeast(0).ReadInto(item.cost);
  json["icon"].ReadInto(item.icon.path);
  if (const Json type = json["customType"]; type.Exists()) {
    // The position in this list is cast to the enum, so the names must keep the order of
    // CustomType: "Numbered" is at 2 and becomes CustomType::Numbered.
    item.customType =
        static_cast<CustomType>(type.IndexAmong({"None", "Cross", "Numbered", "NoColor"}));
  }
  return item;
}

std::string Item::GetFormat(std::string_view charID, std::string_view groupID) const {
  // Character "c1", group "hat" and item "red" give "c1_hat_value_red_unlock". The same item id in
  // another group has a flag of its own.
  return Format(UnlockFormat, charID, groupID, id);
}

bool Item::IsUlocked(std::string_view charID, std::string_view groupID) const {
  return PlayerInfo::GetFlag(GetFormat(charID, groupID));
}

void Item::SetUlocked(std::string_view charID, std::string_view groupID) const {
  PlayerInfo::SetFlag(GetFormat(charID, groupID), true);
}

Group Group::FromJson(const Json& json) {
  json.AllowOnly({"id", "icon", "customizations"});
  return {.id = json["id"].As<std::string>(),
          .icon = {json["icon"].Or("")},
          .customizations = json["customizations"].NotEmpty().List(Item::FromJson)};
}

std::string Group::GetFormat(std::string_view charID) const {
  return Format(CustomizeFormat, charID, id);
}

int Group::GetCurrentID(std::string_view charID) const {
  // The list's size is passed along so that an index stored for a longer list is not used on a
  // shorter one.
  return PlayerInfo::GetIndex(GetFormat(charID), customizations.size());
}

void Group::SetCurrentID(std::string_view charID, int value) const {
  // Stores a position, not an item id, so reordering the items changes what a saved choice means.
  PlayerInfo::SetInt(GetFormat(charID), value);
}

Character Character::FromJson(const Json& json) {
  json.AllowOnly(
      {"name", "localizedId", "id", "customizationGroups", "lockType", "cost", "achievement"});
  Character character;
  character.ReadEntry(json);
  character.customizationGroups = json["customizationGroups"].List(Group::FromJson);
  json["achievement"].ReadInto(character.achievement);
  return character;
}

std::vector<int> Character::GetCurrentCustomization() const {
  std::vector<int> choices;
  // Adds one number per group, in group order, so entry 1 belongs to the second group.
  for (const Group& group : customizationGroups) choices.push_back(group.GetCurrentID(id));
  return choices;
}

const CharacterSettings& CharacterSettings::Instance() {
  return SettingsAsset<CharacterSettings>(CommonSettings::GenerateResourcePath(FILE_NAME));
}

CharacterSettings CharacterSettings::FromJson(const Json& json) {
  json.AllowOnly({"characters"});
  CharacterSettings settings{json["characters"].NotEmpty().List(Character::FromJson)};
  // Numbered only once the list is complete, as a single row cannot know its place.
  for (int index = 0; Character & character : settings.characters) character.index = index++;
  return settings;
}

int CharacterSettings::IndexOfCharacter(std::optional<std::string_view> id,
                                        const std::vector<Ref<zq_PlayerModel>>& models) {
  for (int index = 0; index < std::ssize(models); ++index) {
    // An absent id equals no model's id, so the search ends at -1.
    if (models[index]->id == id) return index;
  }
  return -1;
}

}  // namespace tarvik
