/*
 * Fills the fields that catalogs share and keeps unlock flags in PlayerInfo. The entry's id is the
 * key, so ReadEntry must come before the flag methods, or they would use UNDEFINED.
 */
#include "data/catalogs/catalog_entry.h"

#include "data/locale/lang_manager.h"
#include "data/save/player_info.h"
#include "platform/storage/json.h"

namespace tarvik {

bool CatalogEntry::Unlocked() const { return PlayerInfo::GetFlag(id); }

void CatalogEntry::SetUnlocked(bool value) const { PlayerInfo::SetFlag(id, value); }

std::string CatalogEntry::ShownName() const {
  // A localised entry without a localizedId shows its name.
  return localized && !localizedId.empty() ? Localized(localizedId) : name;
}

void CatalogEntry::ReadEntry(const Json& json) {
  id = json["id"].As<std::string>();
  json["name"].ReadInto(name);
  json["localized"].ReadInto(localized);
  json["localizedId"].ReadInto(localizedId);
  lockType = ReadLockType(json["lockType"]);
  json["cost"].AtLeast(0).ReadInto(cost);
}

}  // namespace tarvik
