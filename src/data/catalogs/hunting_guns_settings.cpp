/*
 * Reads the guns, their skins and the trap, and keeps each gun's changing state. GunState holds
 * only catalog data; its const setters write rounds, chosen skin and unlock flags to PlayerInfo,
 * under keys made from the gun's id. The getters read the store on each call, so a change shows at
 * once without touching the catalog.
 */
#include "data/catalogs/hunting_guns_settings.h"

#include "data/catalogs/common_settings.h"
#include "data/save/player_info.h"

namespace tarvik {
namespace {

using GunSkin = HuntingGunsSettings::GunSkin;
using GunState = HuntingGunsSettings::GunState;
using TrapState = HuntingGunsSettings::TrapState;

// These formats are the keys of saved data: altering one orphans what players have stored under
// it. Gun "g1" with skin 2 uses "g1_skin_unlocked_2".
constexpr std::string_view kByTime = "{0}_by_time";
constexpr std::string_view kAmmo = "{0}_ammo";
constexpr std::string_view kSkin = "{0}_skin";
constexpr std::string_view kSkinUnlocked = "{0}_skin_unlocked_{1}";
constexpr int kStartingClips = 4;

}  // namespace

GunSkin GunSkin::FromJson(const Json& json) {
  json.AllowOnly({"icon", "texture", "secondary", "secondaryTexture", "lockType", "cost"});
  GunSkin skin;
  json["icon"].ReadInto(skin.icon.path);
  json["texture"].ReadInto(skin.texture.path);
  json["secondary"].ReadInto(skin.secondary);
  json["secondaryTexture"].ReadInto(skin.secondaryTexture.path);
  skin.lockType = ReadLockType(json["lockType"]);
  json["cost"].AtLeast(0).ReadInto(skin.cost);
  return skin;
}

GunState GunState::FromJson(const Json& json) {
  json.AllowOnly({"name",     "id",       "localized",  "localizedId", "description",
                  "icon",     "template", "TPTemplate", "maxPackSize", "clipSize",
                  "damage",   "fireRate", "fireTime",   "spreadSM",    "penetrationValue",
                  "ammoCost", "lockType", "cost",       "visible",     "skins"});
  GunState gun;
  gun.ReadEntry(json);
  json["description"].ReadInto(gun.description);
  json["icon"].ReadInto(gun.icon.path);
  json["template"].ReadInto(gun.objectTemplate.path);
  json["TPTemplate"].ReadInto(gun.TPTemplate.path);
  json["maxPackSize"].AtLeast(0).ReadInto(gun.maxPackSize);
  // The upper bound keeps the product in Ammo within an int: 536870911 rounds times 4 clips is
  // 2147483644, just below the limit. The lower bound rules out an empty clip.
  json["clipSize"].Between(1, INT32_MAX / kStartingClips).ReadInto(gun.clipSize);
  json["damage"].AtLeast(0).ReadInto(gun.damage);
  json["fireRate"].Positive().ReadInto(gun.fireRate);
  json["fireTime"].ReadInto(gun.fireTime);
  json["spreadSM"].AtLeast(0).ReadInto(gun.spreadSM);
  json["penetrationValue"].ReadInto(gun.penetrationValue);
  json["ammoCost"].AtLeast(0).ReadInto(gun.ammoCost);
  json["visible"].ReadInto(gun.visible);
  // A gun without this key has an empty skin list, which CurrentSkin allows for.
  if (json["skins"].Exists()) gun.skins = json["skins"].List(GunSkin::FromJson);
  return gun;
}

const GunSkin& GunState::CurrentSkin() const {
  // Static because the function returns a reference, which must outlive the call.
  static const GunSkin kBare;
  // The empty check comes first, since index 0 would not exist in an empty list.
  return skins.empty() ? kBare : skins[CurrentSkinIndex()];
}

// Kept apart from the flag of CatalogEntry, whose key is the bare id, so setting one leaves the
// other as it was.
bool GunState::UnlockedByTime() const { return PlayerInfo::GetFlag(Format(kByTime, id)); }
void GunState::SetUnlockedByTime(bool value) const {
  PlayerInfo::SetFlag(Format(kByTime, id), value);
}

int GunState::Ammo() const {
  // The fallback is four full clips, so a clipSize of 5 starts a player with 20 rounds.
  return PlayerInfo::GetInt(Format(kAmmo, id), kStartingClips * clipSize);
}
void GunState::SetAmmo(int rounds) const { PlayerInfo::SetInt(Format(kAmmo, id), rounds); }

int GunState::CurrentSkinIndex() const {
  return PlayerInfo::GetIndex(Format(kSkin, id), skins.size());
}
void GunState::SetCurrentSkinIndex(int index) const {
  PlayerInfo::SetInt(Format(kSkin, id), index);
}

bool GunState::SkinUnlocked(int index) const {
  // The flag belongs to the skin's place in the list. New skins should go at the end, or flags
  // already stored would point to other skins.
  return PlayerInfo::GetFlag(Format(kSkinUnlocked, id, index));
}
void GunState::SetSkinUnlocked(int index, bool value) const {
  PlayerInfo::SetFlag(Format(kSkinUnlocked, id, index), value);
}

TrapState TrapState::FromJson(const Json& json) {
  json.AllowOnly({"name", "localizedId", "id", "icon", "template", "damage", "priceType", "cost"});
  TrapState trap;
  json["name"].ReadInto(trap.name);
  json["localizedId"].ReadInto(trap.localizedId);
  json["id"].ReadInto(trap.id);
  json["icon"].ReadInto(trap.icon.path);
  json["template"].ReadInto(trap.objectTemplate.path);
  json["damage"].AtLeast(0).ReadInto(trap.damage);
  // Passes the trap's own default as the fallback for a missing priceType.
  trap.priceType = ReadLockType(json["priceType"], trap.priceType);
  json["cost"].AtLeast(0).ReadInto(trap.cost);
  return trap;
}

const HuntingGunsSettings& HuntingGunsSettings::Instance() {
  return SettingsAsset<HuntingGunsSettings>(CommonSettings::GenerateResourcePath(FILE_NAME));
}

HuntingGunsSettings HuntingGunsSettings::FromJson(const Json& json) {
  json.AllowOnly({"damageMultiplier", "guns", "trap"});
  HuntingGunsSettings settings;
  json["damageMultiplier"].AtLeast(0).ReadInto(settings.damageMultiplier);
  // An empty gun list is refused.
  settings.guns = json["guns"].NotEmpty().List(GunState::FromJson);
  settings.trap = TrapState::FromJson(json["trap"]);
  return settings;
}

}  // namespace tarvik
