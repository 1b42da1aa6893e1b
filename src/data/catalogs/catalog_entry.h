#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "data/catalogs/lock_type.h"

namespace tarvik {

inline constexpr char ID_UNDEFINED[] = "UNDEFINED";

/// What cars, trailers, guns and characters have in common. An entry never changes: what the player
/// has done with it is in the store, which is why its setters are const.
struct CatalogEntry {
  std::string name;
  /// Keys the unlock flag, in a space shared by all the catalogs and the quests.
  std::string id = ID_UNDEFINED;
  bool localized = true;
  std::string localizedId;
  LockType lockType = LockType::NONE;
  int cost = 0;

  /// The stored flag alone, which a free item does not need.
  bool Unlocked() const;
  void SetUnlocked(bool value) const;
  bool IsOwned() const { return lockType == LockType::NONE || Unlocked(); }
  /// The name in the player's language, or `name` where it is not localised.
  std::string ShownName() const;

 protected:
  void ReadEntry(const Json& json);
};

/// The first entry with that id, or null. Catalogs last for the run, so the pointer may be kept.
template <class Entry>
const Entry* FindEntry(const std::vector<Entry>& entries, std::optional<std::string_view> id) {
  for (const Entry& entry : entries) {
    if (entry.id == id) return &entry;
  }
  return nullptr;
}

}  // namespace tarvik
