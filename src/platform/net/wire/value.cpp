/*
 * Compares values by held type too, so int 1 differs from float 1, and merges property changes key
 * by key.
 */
#include "platform/net/wire/value.h"

namespace tarvik {

bool NetValue::operator==(const NetValue& other) const { return content == other.content; }

void Merge(PropertyTable& table, const PropertyTable& changes) {
  for (const auto& [key, value] : changes) {
    if (value.IsNone()) {
      table.erase(key);
    } else {
      table[key] = value;
    }
  }
}

}  // namespace tarvik
