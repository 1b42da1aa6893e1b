/*
 * Turns a JSON field into a lock type, by name or by number, with the caller's default for a
 * missing field.
 */
#include "data/catalogs/lock_type.h"

#include "platform/storage/json.h"

namespace tarvik {

LockType ReadLockType(const Json& field, LockType whenMissing) {
  using enum LockType;
  const std::vector<std::pair<std::string_view, LockType>> types = {
      {"NONE", NONE},       {"AD", AD},
      {"DEFAULT", DEFAULT}, {"DEFAULT_vs_ACHIEVMENT", DEFAULT_vs_ACHIEVMENT},
      {"LOCKED", LOCKED},   {"ACHIEVEMENT", ACHIEVEMENT}};
  if (!field.Exists()) return whenMissing;
  if (field.IsText()) return field.OneOf(types);
  // The enum has gaps, so the number is looked up, not cast: 3 gives `DEFAULT`, 5 gives `NONE`.
  for (const auto& [name, type] : types) {
    if (static_cast<int>(type) == field.As<int>()) return type;
  }
  return NONE;
}

}  // namespace tarvik
